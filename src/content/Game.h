#pragma once

/// Reads the assets, registers the scenes and opens the first. The host calls it once it has provided its services.
/// Throws `AssetError` for a broken asset.
void StartGame();
