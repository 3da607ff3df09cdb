#pragma once

/// Clamps whichever of the two wallets and the view counter the scene has, and copies them into the save tree. The
/// stream's save points call it first: a purchase or a claim enters the tree at once, but its amount only with the
/// next publication, so a save in the same frame would lose the reward or make the purchase free.
void CopyHoldingsToSave();
