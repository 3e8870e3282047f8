// A frame of the game as a Scene2D tree: the world seen from a camera that follows the player,
// and over it the health bar and the update and rendering times.
#pragma once

#include "GameWorld.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

namespace GameSample {

// Seconds the last update and the last rendering took, shown in the overlay.
struct GameTimings {
    float updateSeconds = 0.0f;
    float renderingSeconds = 0.0f;
};

// The world in window pixels: 5 world units from the centre of view to the window's top and
// bottom edge, the view's centre (2, 2) units up and right of the player's centre, y up.
Core::SharedPointer<Scene2D::Scene2DNode> buildWorldNode(const GameWorld& world, float windowHeight);

// The overlay drawn for a 480-pixel-high window and scaled to the window's height; without a
// font the text is left out.
Core::SharedPointer<Scene2D::Scene2DNode> buildOverlayNode(const GameWorld& world, float windowHeight,
    const Core::SharedPointer<Korvel::Graphics::Raster::FontFace>& font, GameTimings timings);

// "Update time <ms>ms\r\nRendering time <ms> ms".
Basl::String timingText(GameTimings timings);

} // namespace GameSample
