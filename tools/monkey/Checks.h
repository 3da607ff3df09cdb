#pragma once

#include "drive/Driver.h"
#include "fuzz/Dice.h"

// Each throws a `Finding`.

/// No amount is negative or not finite. Of a save that began absurd, only the wallets and the view counter must be so.
void CheckAmounts(bool isSaveAbsurd);
/// Nor does any label show such an amount.
void CheckLabels();
/// Closes windows, answers questions and sits out battles, as a player would, until the stream takes taps and time
/// runs.
void FindWayBack(Driver& driver, Dice& dice);
