#pragma once

/// Pays into the money wallet and says so in the message window.
void PayMoney(double amount);
/// The same for diamonds.
void PayDiamonds(int amount);
