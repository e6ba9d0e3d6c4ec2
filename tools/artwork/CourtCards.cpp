// Headgear tells the rank at a glance; the hair colour and robe tell the suit.
#include "tools/artwork/CourtCards.h"

#include "tools/artwork/Canvas.h"
#include "tools/artwork/CardFrame.h"
#include "tools/artwork/Figure.h"
#include "tools/artwork/SuitSymbols.h"

#include <numbers>

namespace artwork {
namespace {

constexpr Rgb kHair[] = {{176, 120, 64}, {168, 64, 30}, {92, 58, 34}, {44, 36, 40}};

void ArchWindow(cairo_t* cr, const Scheme& scheme) {
  const double left = 20, right = 100, top = 34, bottom = 169;
  const double r = (right - left) / 2;
  cairo_move_to(cr, left, bottom);
  cairo_line_to(cr, left, top + r);
  cairo_arc(cr, left + r, top + r, r, std::numbers::pi, 2 * std::numbers::pi);
  cairo_line_to(cr, right, bottom);
  cairo_close_path(cr);
  FillOutline(cr, Mix(scheme.light, kPaper, 0.35), scheme.main, 1.5);
}

} // namespace

Image DrawCourtCard(int suit, int place, std::string_view caption) {
  const Scheme& scheme = kSuitSchemes[suit];
  Canvas canvas(kCardWidth, kCardHeight);
  cairo_t* cr = canvas.cr();
  DrawFrame(cr, scheme);
  DrawFieldGround(cr, kFieldBox, scheme.tint, kPaper);
  ArchWindow(cr, scheme);
  for (const double x : {18.0, 102.0})
    DrawSuitSymbol(cr, suit, x, 20, 18);

  constexpr Headgear kHeadgear[] = {Headgear::Cap, Headgear::Helmet, Headgear::QueenCrown,
                                    Headgear::KingCrown};
  const int rank = place - 10; // 0 Page, 1 Knight, 2 Queen, 3 King
  FigureStyle figure{60, 84, 169, scheme.main, kGold, kHair[suit], kHeadgear[rank]};
  figure.beard = rank == 3;
  figure.longHair = rank == 2;
  DrawFigure(cr, figure);
  // The symbol held before the chest, on a medallion so it stands out from the robe.
  const double sx = 84, sy = 138;
  EllipsePath(cr, sx, sy, 15, 24);
  FillOutline(cr, kPaper, kGold, 1.5);
  DrawSuitSymbol(cr, suit, sx, sy, suit == 2 ? 30 : 44);
  cairo_arc(cr, sx - 1, sy + (suit == 2 ? 15 : 14), 4.5, 0, 2 * std::numbers::pi);
  FillOutline(cr, kSkin, kInk, 0.8);

  DrawCaptionBand(cr, caption, scheme);
  return canvas.ToImage();
}

} // namespace artwork
