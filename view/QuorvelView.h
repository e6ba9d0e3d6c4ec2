// CQuorvelView: the spread view; so far the drawing of one card picture, which needs no view.
#pragma once

#include "deck/Catalogue.h"
#include "platform/gdi/DC.h"

class CQuorvelView {
public:
  // How a picture is drawn; the deck's reversed flag (0 or 1) is one of these as it stands.
  using CardTransform = int;
  static constexpr CardTransform Upright = 0;
  static constexpr CardTransform Reversed = 1; // a half turn
  static constexpr CardTransform Crossing = 2; // a quarter turn clockwise onto the red canvas

  // The red ground of the crossing card, 201 x 121; its size is the size of a crossing block.
  static constexpr catalogue::BitmapId IDB_CROSSING_CANVAS = 249;

  // Draws the picture with its block's top-left corner at logical (x, y) of pDC. Any transform
  // but Reversed and Crossing draws upright; a number that names no picture draws nothing.
  static void DrawCard(int x, int y, catalogue::BitmapId bitmap, CDC* pDC, CardTransform transform);
};
