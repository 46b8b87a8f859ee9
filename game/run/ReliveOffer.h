#pragma once
// The paid relive offer of a run and of a boss battle.

#include "ui/dialogs/CallbackDialogLayer.h"

class BaseLayer;

// When the profile's coins do not cover `price`, `decline` runs at once; otherwise a
// two-button dialog over `owner` offers the relive for `price` coins ("failDialogContent1"
// with the price after it, or before it in Japanese, and "failDialogContent2").
void offerPaidRelive(BaseLayer* owner, int price, DialogCallback pay, DialogCallback decline);
