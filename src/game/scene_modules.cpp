/*
 * Maps each module name to an action that creates the scene and hands it to the framework.
 * Building the map creates no scene; that happens when an action is called. A new scene needs its
 * header and an entry in the map, and the template does the rest.
 */
#include "game/scene_modules.h"

#include "game/bosses/chefao_dog.h"
#include "game/bosses/chefao_head.h"
#include "game/bosses/chefao_ninja.h"
#include "game/campaign/choose_play.h"
#include "game/campaign/gameplay.h"
#include "game/campaign/pre_gameplay.h"
#include "game/campaign/worlds.h"
#include "game/menus/endgame.h"
#include "game/menus/levels.h"
#include "game/menus/mainmenu.h"
#include "game/menus/options.h"
#include "game/menus/pre_challenge.h"
#include "game/puzzles/codebreaker.h"
#include "game/puzzles/elementos.h"
#include "game/puzzles/fuziveis.h"
#include "game/puzzles/pontos.h"

namespace game {
namespace {

template <typename SceneType>
nerth::Action Module(const SceneContext& context) {
  // Copies the context, because the action may run long after this call has returned. The copy
  // holds references, so the scenes still share one `nerth` and one `global`, which have to
  // outlive the actions.
  return [context] { context.nerth.Scene.New(std::make_unique<SceneType>(context)); };
}

}  // namespace

nerth::IdMap<nerth::Action> SceneModules(const SceneContext& context) {
  return {
      {"mainmenu", Module<MainMenu>(context)},
      {"levels", Module<Levels>(context)},
      {"endgame", Module<EndGame>(context)},
      {"options", Module<Options>(context)},
      {"chefaoDog", Module<ChefaoDog>(context)},
      {"chefaoHead", Module<ChefaoHead>(context)},
      {"chefaoNinja", Module<ChefaoNinja>(context)},
      {"pre-challenge", Module<PreChallenge>(context)},
      {"codebreaker", Module<Codebreaker>(context)},
      {"elementos", Module<Elementos>(context)},
      {"fuziveis", Module<Fuziveis>(context)},
      {"pontos", Module<Pontos>(context)},
      {"worlds", Module<campaign::Worlds>(context)},
      {"choose-play", Module<campaign::ChoosePlay>(context)},
      {"pre-gameplay", Module<campaign::PreGameplay>(context)},
      {"gameplay", Module<campaign::Gameplay>(context)},
  };
}

}  // namespace game
