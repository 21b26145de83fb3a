/*
 * Answers what two elements make and what each level asks for, out of fixed tables. The tables
 * refer to one another by element id: a level names the element to make and those owned at its
 * start, and a recipe names two ingredients and a result. These are plain strings that the
 * compiler does not check, so a misspelt ingredient simply never matches. Calls only read the
 * tables, so no state passes between them.
 */
#include "game/puzzles/elements.h"

#include <array>

#include "game/challenges.h"

namespace game {
namespace {

struct Recipe {
  std::string_view one;
  std::string_view other;
  std::string_view result;
};

// The picture often repeats the id, but the two are separate: elementoBacteria has the picture
// elementoFungo. Only the id takes part in recipes and levels.
constexpr Element kElements[] = {
    {"elementoAgua", "elementoAgua", "Water"},
    {"elementoAlgas", "elementoAlgas", "Seaweed"},
    {"elementoAreia", "elementoAreia", "Sand"},
    {"elementoArgila", "elementoArgila", "Clay"},
    {"elementoArvore", "elementoArvore", "Tree"},
    {"elementoBacteria", "elementoFungo", "Bacteria"},
    {"elementoBarro", "elementoBarro", "Mud"},
    {"elementoCabecaMartelo", "elementoCabecaMartelo", "Hammer Tip"},
    {"elementoCaboMartelo", "elementoCaboMartelo", "Helve-hammer"},
    {"elementoCasa", "elementoCasa", "House"},
    {"elementoCaverna", "elementoCaverna", "Cave"},
    {"elementoCeramica", "elementoCeramica", "Pottery"},
    {"elementoCopo", "elementoCopo", "Glass Cup"},
    {"elementoCopoQuebrado", "elementoCopoQuebrado", "Broken Glass"},
    {"elementoEstufa", "elementoEstufa", "Greenhouse"},
    {"elementoFogo", "elementoFogo", "Fire"},
    {"elementoForca", "elementoForca", "Strenght"},
    {"elementoIma", "elementoIma", "Magnet"},
    {"elementoInteligencia", "elementoInteligencia", "Intelligence"},
    {"elementoLagarto", "elementoLagarto", "Reptile"},
    {"elementoLenha", "elementoLenha", "Firewood"},
    {"elementoMacaco", "elementoMacaco", "Monkey"},
    {"elementoMartelo", "elementoMartelo", "Hammer"},
    {"elementoMetal", "elementoMetal", "Metal"},
    {"elementoPedra", "elementoPedra", "Stone"},
    {"elementoPeixe", "elementoPeixe", "Fish"},
    {"elementoRoedor", "elementoRoedor", "Mammal"},
    {"elementoSangue", "elementoSangue", "Blood"},
    {"elementoSapo", "elementoSapo", "Amphibian"},
    {"elementoTerra", "elementoTerra", "Ground"},
    {"elementoVento", "elementoVento", "Wind"},
    {"elementoVidro", "elementoVidro", "Glass"},
    {"elementoCachorro", "elementoCachorro", "Dog"},
    {"elementoLupa", "elementoLupa", "Magnifier"},
};

// Each pair stands here once, with its ids in alphabetical order, which makes a duplicate easy to
// spot. Each result has a single recipe, so changing one changes the route to all that is built on
// it. Nothing makes water, seaweed, bacteria, fire, strength, metal or wind, so a level that needs
// one of them has to list it in `init`.
constexpr Recipe kRecipes[] = {
    {"elementoAgua", "elementoBacteria", "elementoPeixe"},
    {"elementoAgua", "elementoFogo", "elementoPedra"},
    {"elementoAgua", "elementoPedra", "elementoAreia"},
    {"elementoAgua", "elementoTerra", "elementoBarro"},
    {"elementoAlgas", "elementoTerra", "elementoArvore"},
    {"elementoAreia", "elementoFogo", "elementoVidro"},
    {"elementoAreia", "elementoMetal", "elementoIma"},
    {"elementoArgila", "elementoFogo", "elementoCeramica"},
    {"elementoArvore", "elementoForca", "elementoCaboMartelo"},
    {"elementoArvore", "elementoMartelo", "elementoLenha"},
    {"elementoArvore", "elementoRoedor", "elementoMacaco"},
    {"elementoArvore", "elementoVidro", "elementoEstufa"},
    {"elementoBarro", "elementoForca", "elementoArgila"},
    {"elementoCabecaMartelo", "elementoCaboMartelo", "elementoMartelo"},
    {"elementoCasa", "elementoRoedor", "elementoCachorro"},
    {"elementoCaverna", "elementoLagarto", "elementoRoedor"},
    {"elementoCopo", "elementoForca", "elementoCopoQuebrado"},
    {"elementoCopoQuebrado", "elementoForca", "elementoSangue"},
    {"elementoFogo", "elementoMetal", "elementoCabecaMartelo"},
    {"elementoFogo", "elementoVidro", "elementoCopo"},
    {"elementoForca", "elementoLenha", "elementoCasa"},
    {"elementoMacaco", "elementoPedra", "elementoInteligencia"},
    {"elementoMetal", "elementoVidro", "elementoLupa"},
    {"elementoPedra", "elementoTerra", "elementoCaverna"},
    {"elementoPedra", "elementoVento", "elementoTerra"},
    {"elementoPeixe", "elementoTerra", "elementoSapo"},
    {"elementoSapo", "elementoVento", "elementoLagarto"},
};

// Each `etapas` follows from the recipes and has to be worked out again when they change. The
// first row needs 3: water and fire make stone, water and stone make sand, sand and metal make the
// magnet. The vectors are filled while the program starts up, so the initializer of a global in
// another file can't rely on them. A row left out would still compile and leave an empty level.
const std::array<ElementsLevel, kLevelCount> kLevels{{
    {"elementoIma", 3, {"elementoAgua", "elementoFogo", "elementoVento", "elementoMetal"}},
    {"elementoLupa", 4, {"elementoAgua", "elementoFogo", "elementoMetal"}},
    {"elementoCeramica", 5, {"elementoAgua", "elementoFogo", "elementoVento", "elementoForca"}},
    {"elementoMartelo",
     6,
     {"elementoAlgas", "elementoAgua", "elementoFogo", "elementoVento", "elementoForca",
      "elementoMetal"}},
    {"elementoSangue", 6, {"elementoAgua", "elementoFogo", "elementoVento", "elementoForca"}},
    {"elementoEstufa",
     6,
     {"elementoAlgas", "elementoAgua", "elementoFogo", "elementoVento", "elementoForca",
      "elementoMetal"}},
    {"elementoCasa",
     8,
     {"elementoAlgas", "elementoAgua", "elementoFogo", "elementoVento", "elementoForca",
      "elementoMetal"}},
    {"elementoInteligencia",
     10,
     {"elementoBacteria", "elementoAgua", "elementoFogo", "elementoVento", "elementoAlgas"}},
    {"elementoCachorro",
     11,
     {"elementoAlgas", "elementoAgua", "elementoFogo", "elementoVento", "elementoForca",
      "elementoBacteria", "elementoMartelo"}},
}};

}  // namespace

std::span<const Element> Elements() { return kElements; }

const ElementsLevel& ElementsLevelFor(int level) { return kLevels[LevelIndex(level)]; }

// Tries the recipes from the top and returns the first that fits. An unknown or empty id fits
// none, and neither do two of the same element, as no recipe pairs one with itself.
std::optional<std::string_view> Combine(std::string_view first, std::string_view second) {
  for (const auto& [one, other, result] : kRecipes) {
    if ((first == one && second == other) || (first == other && second == one)) return result;
  }
  return std::nullopt;
}

}  // namespace game
