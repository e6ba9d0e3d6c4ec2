// Pip places as fractions of the field, the layouts every playing-card reader knows.
#include "tools/artwork/MinorCards.h"

#include "tools/artwork/Canvas.h"
#include "tools/artwork/CardFrame.h"
#include "tools/artwork/MinorMotifs.h"
#include "tools/artwork/Scenery.h"
#include "tools/artwork/SuitSymbols.h"

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace artwork {
namespace {

struct Place {
  double u, v; // across and down the pip field, 0..1
};

constexpr double L = 0.22, C = 0.5, R = 0.78;
constexpr double kRow4[] = {0.07, 0.36, 0.64, 0.93};

std::vector<Place> Layout(int rank) {
  switch (rank) {
  case 2:
    return {{C, 0.12}, {C, 0.88}};
  case 3:
    return {{C, 0.1}, {C, 0.5}, {C, 0.9}};
  case 4:
    return {{L, 0.14}, {R, 0.14}, {L, 0.86}, {R, 0.86}};
  case 5:
    return {{L, 0.12}, {R, 0.12}, {C, 0.5}, {L, 0.88}, {R, 0.88}};
  case 6:
    return {{L, 0.1}, {R, 0.1}, {L, 0.5}, {R, 0.5}, {L, 0.9}, {R, 0.9}};
  case 7:
    return {{L, 0.1}, {R, 0.1}, {C, 0.3}, {L, 0.5}, {R, 0.5}, {L, 0.9}, {R, 0.9}};
  case 8:
    return {{L, 0.1}, {R, 0.1}, {C, 0.3}, {L, 0.5}, {R, 0.5}, {C, 0.7}, {L, 0.9}, {R, 0.9}};
  default: {
    std::vector<Place> places;
    for (const double v : kRow4)
      places.insert(places.end(), {{L, v}, {R, v}});
    if (rank == 9)
      places.push_back({C, 0.5});
    else
      places.insert(places.end(), {{C, 0.215}, {C, 0.785}});
    return places;
  }
  }
}

// Pentacles are round and wide, so they are drawn a little smaller than the tall symbols.
double PipHeight(int suit, int rank) {
  const double base = rank <= 3 ? 32 : rank <= 6 ? 28 : 24;
  return suit == 2 ? base * 0.85 : base;
}

void DrawAceGlory(cairo_t* cr, double cx, double cy, const Scheme& scheme) {
  for (int i = 0; i < 24; ++i) {
    const double a = i * std::numbers::pi / 12;
    const double r = i % 2 == 0 ? 50 : 40;
    cairo_move_to(cr, cx + 8 * std::cos(a - 0.12), cy + 8 * std::sin(a - 0.12));
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_line_to(cr, cx + 8 * std::cos(a + 0.12), cy + 8 * std::sin(a + 0.12));
    cairo_close_path(cr);
  }
  SetColour(cr, Mix(scheme.light, kPaper, 0.55));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 34, 0, 2 * std::numbers::pi);
  FillOutline(cr, Mix(scheme.tint, kPaper, 0.2), kGold, 1.2);
}

// The hand that holds an ace out of a cloud, from the left; the symbol is drawn over its fist.
void HandFromCloud(cairo_t* cr, Pt fist) {
  Limb(cr, {{24, fist.y + 6}, {fist.x - 6, fist.y + 3}, fist}, 6.5, kSkin);
  Cloud(cr, 24, fist.y + 8, 30);
  cairo_arc(cr, fist.x, fist.y, 5.5, 0, 2 * std::numbers::pi);
  Ink(cr, kSkin);
}

// How a pip is turned in its place: wands lean a little so a column of them reads as separate
// staves; the eight of Wands fly all one way; three of the five Cups lie spilled.
double PipTurn(int suit, int rank, std::size_t index) {
  if (suit == 1) return rank == 8 ? 0.8 : 0.35;
  if (suit == 0 && rank == 5 && index != 2 && index != 4) return index % 2 ? 1.9 : -1.9;
  return 0;
}

} // namespace

Image DrawMinorCard(int suit, int rank, std::string_view caption, int scale) {
  const Scheme& scheme = kSuitSchemes[suit];
  Canvas canvas(kCardWidth, kCardHeight, scale);
  cairo_t* cr = canvas.cr();
  DrawFrame(cr, scheme);
  const Box field{kFieldBox.x + 6, kFieldBox.y + 5, kFieldBox.w - 12, kBandTop - kFieldBox.y - 9};
  if (rank == 1) {
    const double cx = field.x + field.w / 2 + 4, cy = field.y + field.h / 2;
    DrawAceGlory(cr, cx, cy, scheme);
    HandFromCloud(cr, {cx, cy + (suit == 2 ? 0 : suit == 0 ? 28 : 22)});
    DrawSuitSymbol(cr, suit, cx, cy, suit == 2 ? 56 : 78);
  } else {
    const double h = PipHeight(suit, rank);
    const Box inner{field.x, field.y + h / 2, field.w, field.h - h};
    const std::vector<Place> places = Layout(rank);
    if (suit == 2 && rank == 2)
      // The endless cord the two pentacles are juggled in.
      Lemniscate(cr, inner.x + inner.w / 2, inner.y + inner.h / 2, 30);
    for (std::size_t i = 0; i < places.size(); ++i) {
      cairo_save(cr);
      cairo_translate(cr, std::round(inner.x + places[i].u * inner.w),
                      std::round(inner.y + places[i].v * inner.h));
      cairo_rotate(cr, PipTurn(suit, rank, i));
      DrawSuitSymbol(cr, suit, 0, 0, h);
      cairo_restore(cr);
    }
  }
  DrawMinorMotif(cr, suit, rank);
  DrawCaptionBand(cr, caption, scheme);
  return canvas.ToImage();
}

} // namespace artwork
