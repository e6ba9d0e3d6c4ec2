// The scenes of the 22 trumps, each drawn into the trump field (x 7..113, y 25..169), its own sky
// included.
#pragma once

#include <cairo.h>

namespace artwork {

using SceneFunction = void (*)(cairo_t*);

// By trump number, 0 (The Fool) to 21 (The world).
SceneFunction SceneOf(int trump);

// Each third of the trumps lives in a file of its own.
void DrawFool(cairo_t* cr);
void DrawMagician(cairo_t* cr);
void DrawHighPriestess(cairo_t* cr);
void DrawEmpress(cairo_t* cr);
void DrawEmperor(cairo_t* cr);
void DrawHierophant(cairo_t* cr);
void DrawLovers(cairo_t* cr);
void DrawChariot(cairo_t* cr);
void DrawStrength(cairo_t* cr);
void DrawHermit(cairo_t* cr);
void DrawWheel(cairo_t* cr);
void DrawJustice(cairo_t* cr);
void DrawHangedMan(cairo_t* cr);
void DrawDeath(cairo_t* cr);
void DrawTemperance(cairo_t* cr);
void DrawDevil(cairo_t* cr);
void DrawTower(cairo_t* cr);
void DrawStar(cairo_t* cr);
void DrawMoon(cairo_t* cr);
void DrawSun(cairo_t* cr);
void DrawJudgment(cairo_t* cr);
void DrawWorld(cairo_t* cr);

} // namespace artwork
