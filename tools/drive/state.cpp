/*
 * Builds the JSON object that Script::PrintState completes with the alert and prints.
 * Describe(game::Game&) gathers the scene, some globals and three collections. Items walks the
 * objects, texts and bars, and the record's type picks the Describe overload, which starts from
 * Item and adds its own keys.
 */
#include "tools/drive/state.h"

#include <cmath>
#include <cstdint>

#include "engine/whole_numbers.h"

namespace drive {
namespace {

// Rounded, so that 38.4 does not come out as 38.399999999999999, and whole where it can be.
Json Number(double value) {
  // Keeps six decimals: 0.1234567 becomes 123456.7, rounds to 123457 and ends as 0.123457.
  constexpr double kPrecision = 1e6;
  // Beyond this a double has no fraction to round, and the product could overflow.
  constexpr double kAllWhole = 0x1p52;
  // An infinity or a NaN fails the comparison too, and so passes through unrounded.
  const double rounded =
      std::abs(value) < kAllWhole ? std::round(value * kPrecision) / kPrecision : value;
  // The library writes a double 2.0 as "2.0", but the integer as "2".
  if (const auto whole = engine::Whole<std::int64_t>(rounded)) return Json(*whole);
  return Json(rounded);
}

Json Item(std::string_view kind, nerth::Point position) {
  return {{"kind", kind}, {"x", Number(position.x)}, {"y", Number(position.y)}};
}

Json Measures(nerth::Size size) { return {{"w", Number(size.x)}, {"h", Number(size.y)}}; }

Json Describe(const nerth::ObjectRecord& object) {
  Json item = Item("object", object.position);
  // These include the object's scale, while the body's measures below are given without it.
  item.update(Measures(object.size * object.scale));
  item["frame"] = object.currentFrame;
  item["alpha"] = Number(object.CurrentNode().alpha);
  // The pointer form of the cast gives null, not an exception, for a node that is no Picture.
  item["placeholder"] = !dynamic_cast<const engine::Picture*>(&object.CurrentNode());
  if (object.physics) {
    const engine::BodyDefinition& body = object.physics->parameters;
    // A radius takes precedence over the size. An object without physics has no "body" key at all.
    item["body"] = body.radius ? Json{{"radius", Number(*body.radius)}} : Measures(body.size);
  }
  return item;
}

Json Describe(const nerth::TextRecord& text) {
  Json item = Item("text", text.node->position);
  item.update(Measures(text.node->Size()));
  item["alpha"] = Number(text.node->alpha);
  item["text"] = text.node->text;
  return item;
}

Json Describe(const nerth::BarRecord& bar) {
  Json item = Item("bar", bar.Position());
  item["percent"] = Number(bar.Percent());
  return item;
}

Json Items(const nerth::FrameworkState& state) {
  const std::string& scene = state.core.scenes.current;
  // Starts as an object so that an empty scene gives {} and not null. Ids share one set of keys: a
  // text replaces an object of the same id, and a bar replaces either.
  Json items = Json::object();
  for (const auto& [id, object] : state.core.objects) {
    if (object.scene == scene) items[id] = Describe(object);
  }
  for (const auto& [id, text] : state.texts) {
    if (text.scene == scene) items[id] = Describe(text);
  }
  for (const auto& [id, bar] : state.bars) {
    if (bar.Scene() == scene) items[id] = Describe(bar);
  }
  return items;
}

// Unlike Items, this does not filter by scene.
Json Bullets(const nerth::FrameworkState& state) {
  Json bullets = Json::array();
  for (const auto& bullet : state.bullets.Live()) {
    const nerth::Point position = bullet.picture->position;
    bullets.push_back(
        {{"name", bullet.name}, {"x", Number(position.x)}, {"y", Number(position.y)}});
  }
  return bullets;
}

Json Sounds(const engine::Audio& audio) {
  Json sounds = Json::array();
  for (const engine::PlayingSound& sound : audio.Playing()) {
    sounds.push_back({{"file", sound.file}, {"volume", Number(sound.volume)}});
  }
  return sounds;
}

}  // namespace

Json Describe(game::Game& game) {
  const game::Global& global = game.global;
  return {{"scene", game.nerth.Scene.GetCurrent()},
          {"paused", game.nerth.Pause.Get()},
          {"global",
           {{"world", global.world},
            {"level", global.level},
            {"part", global.part},
            {"totalGainedCoins", global.totalGainedCoins}}},
          {"items", Items(game.nerth.State())},
          {"bullets", Bullets(game.nerth.State())},
          {"sounds", Sounds(game.nerth.Engine().audio)}};
}

}  // namespace drive
