#pragma once

class Button;
class SceneObject;

/// The premium shop, which `opener` opens.
void AddShopWindow(SceneObject& root, Button& opener);
/// The dialog that the ladder opens for a rival's look.
void AddSkinShop(SceneObject& root);
