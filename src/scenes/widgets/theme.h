#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"

namespace Engine {
struct Sprite;
}

/// The app's one look: cream paper in wooden frames, thick brown outlines, candy-coloured buttons.
namespace Scenes::Widgets {

inline constexpr float touchSize = 64;         ///< Nothing that is tapped is smaller.
inline constexpr float maxWindowHeight = 530;  ///< What fits on a 21:9 screen. The width may be up to 1240.

/// The colour of a button. Green confirms, orange offers, red destroys or closes, blue and wood are neutral, and
/// glass is see-through for the HUD.
enum class Tone { Green, Blue, Orange, Red, Wood, Glass };

enum class Surface {
    Paper,    ///< Cream in a wooden frame: windows.
    Inset,    ///< A sunken, darker area on paper: behind lists and grids.
    Card,     ///< A light, raised tile on paper or on an inset: rows of a list.
    CardLit,  ///< The same, golden: the chosen row.
    CardDim,  ///< The same, greyed: a row that is not available.
    Wood,     ///< A plank, for light text.
    Dark,     ///< See-through dark brown, for light text over the game.
    White,    ///< A plain rounded rectangle, to be tinted.
    Slot,     ///< The frame of an item.
    SlotLit,  ///< That of the selected item.
    Tab,
    TabLit,
    Outline,  ///< A golden ring around something, open in the middle.
};

/// The colour of a text. The first four are for paper and cards; the others are outlined and read on anything.
enum class Ink { Dark, Muted, Good, Bad, Light, Gold };

namespace Palette {
inline constexpr Engine::Color ink = Engine::Color::Hex(0x4A2C17), muted = Engine::Color::Hex(0x835D38),
                               cream = Engine::Color::Hex(0xFFF3D6), gold = Engine::Color::Hex(0xFFD54A),
                               green = Engine::Color::Hex(0x6CC93F), blue = Engine::Color::Hex(0x45AEF0),
                               orange = Engine::Color::Hex(0xFFA630), red = Engine::Color::Hex(0xF0524A),
                               dim = Engine::Color::Hex(0x1C1208, .62f);
}

/// For components that swap the sprite of a panel, slot, tab or text button.
std::shared_ptr<Engine::Sprite> SpriteOf(Surface surface);
std::shared_ptr<Engine::Sprite> SpriteOf(Tone tone);
/// Null for an empty path.
std::shared_ptr<Engine::Sprite> SpriteOf(std::string_view path);

/// Resource paths of the theme's icons. Wherever a widget takes an icon, the path of any other sprite will do too.
namespace Icon {

// White with a dark edge; they can be tinted.
inline constexpr std::string_view close = "UI/Icons/Close";
inline constexpr std::string_view back = "UI/Icons/Back";
inline constexpr std::string_view home = "UI/Icons/Home";
inline constexpr std::string_view pause = "UI/Icons/Pause";
inline constexpr std::string_view play = "UI/Icons/Play";
inline constexpr std::string_view gear = "UI/Icons/Gear";
inline constexpr std::string_view check = "UI/Icons/Check";
inline constexpr std::string_view plus = "UI/Icons/Plus";
inline constexpr std::string_view left = "UI/Icons/Left";
inline constexpr std::string_view right = "UI/Icons/Right";
inline constexpr std::string_view up = "UI/Icons/Up";
inline constexpr std::string_view down = "UI/Icons/Down";
inline constexpr std::string_view trash = "UI/Icons/Trash";
inline constexpr std::string_view pencil = "UI/Icons/Pencil";
inline constexpr std::string_view lock = "UI/Icons/Lock";
inline constexpr std::string_view video = "UI/Icons/Video";
inline constexpr std::string_view jump = "UI/Icons/Jump";
inline constexpr std::string_view rotate = "UI/Icons/Rotate";
inline constexpr std::string_view music = "UI/Icons/Music";
inline constexpr std::string_view musicOff = "UI/Icons/MusicOff";
inline constexpr std::string_view speaker = "UI/Icons/Speaker";
inline constexpr std::string_view help = "UI/Icons/Help";
inline constexpr std::string_view info = "UI/Icons/Info";
inline constexpr std::string_view clock = "UI/Icons/Clock";
inline constexpr std::string_view menu = "UI/Icons/Menu";
inline constexpr std::string_view exit = "UI/Icons/Exit";
inline constexpr std::string_view save = "UI/Icons/Save";
inline constexpr std::string_view refresh = "UI/Icons/Refresh";
inline constexpr std::string_view grid = "UI/Icons/Grid";
inline constexpr std::string_view chat = "UI/Icons/Chat";
inline constexpr std::string_view hand = "UI/Icons/Hand";
inline constexpr std::string_view eye = "UI/Icons/Eye";
inline constexpr std::string_view crosshair = "UI/Icons/Crosshair";

// In full colour.
inline constexpr std::string_view heart = "UI/Icons/Heart";
inline constexpr std::string_view food = "UI/Icons/Food";
inline constexpr std::string_view shield = "UI/Icons/Shield";
inline constexpr std::string_view drop = "UI/Icons/Drop";
inline constexpr std::string_view bubbles = "UI/Icons/Bubbles";
inline constexpr std::string_view backpack = "UI/Icons/Backpack";
inline constexpr std::string_view hammer = "UI/Icons/Hammer";
inline constexpr std::string_view sword = "UI/Icons/Sword";
inline constexpr std::string_view flame = "UI/Icons/Flame";
inline constexpr std::string_view chest = "UI/Icons/Chest";
inline constexpr std::string_view bed = "UI/Icons/Bed";
inline constexpr std::string_view flag = "UI/Icons/Flag";
inline constexpr std::string_view star = "UI/Icons/Star";
inline constexpr std::string_view starEmpty = "UI/Icons/StarEmpty";
inline constexpr std::string_view coin = "UI/Icons/Coin";
inline constexpr std::string_view sun = "UI/Icons/Sun";
inline constexpr std::string_view moon = "UI/Icons/Moon";
inline constexpr std::string_view gift = "UI/Icons/Gift";
inline constexpr std::string_view skull = "UI/Icons/Skull";

}  // namespace Icon
}  // namespace Scenes::Widgets
