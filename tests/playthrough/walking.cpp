/*
 * Moves the hero through the tree of places in the save, one tap per level, and deals with the
 * people found there. `PathTo` gives the way down, `WalkTo` follows it, and `Approach` stops one
 * step short of its end, where the person stands.
 */
#include "playthrough/walking.h"

#include "ui/rich_text.h"
#include "world/travel.h"

namespace vantrell::playthrough {

// Climbs from parent to parent. A node that no place contains gives a path of itself alone, which
// `Approach` takes as standing nowhere.
std::vector<std::string> PathTo(const SaveData& save, std::string_view node) {
  const auto parent = std::ranges::find_if(
      save.Map, [&](const Map& place) { return std::ranges::count(place.Content, node) > 0; });
  auto path = parent == save.Map.end() ? std::vector<std::string>{} : PathTo(save, parent->Name);
  path.emplace_back(node);
  return path;
}

void WalkTo(Session& session, std::string_view place) {
  const std::vector<std::string> path = PathTo(session.save(), place);
  while (session.save().Mapname != place) {
    session.GoHome();
    const std::string from = session.save().Mapname;
    // Off the path, goes up until on it, then down: from A/D to A/B/C by way of A and B. `here[1]`
    // exists, as the loop ends at the last place.
    if (const auto here = std::ranges::find(path, from); here == path.end()) {
      session.Tap("back");
    } else {
      session.Tap("进入", ShownName(here[1]));
    }
    if (session.save().Mapname == from) throw PlayError(fmt::format("no way to {}", place));
  }
}

void Approach(Session& session, std::string_view person, std::string_view action) {
  const auto onTop = [&] { return session.player.TopPanel() == "world/Interaction"; };
  if (!onTop() || session.player.Text("title") != person) {
    const std::vector<std::string> path = PathTo(session.save(), person);
    if (path.size() < 2) throw PlayError(fmt::format("{} stands nowhere", person));
    WalkTo(session, path.end()[-2]);
    session.GoHome();
    session.Tap("互动", ShownName(person));
  }
  session.Tap(action);
}

void Say(Session& session, std::string_view person, std::string_view option, Answers answers) {
  Approach(session, person, "对话");
  // Set after the walk, so that scenes on the way cannot use them up, and cleared below so that
  // leftovers answer no later menu.
  session.answers = std::move(answers);
  session.Tap(ui::PlainText(option));
  session.answers.clear();
}

void Pick(Session& session, std::string_view item) {
  session.Tap(item);
  session.Tap("act");
}

void Loiter(Session& session, std::string_view place) {
  // Leaves first, as `WalkTo` does nothing when already there.
  WalkTo(session, PathTo(session.save(), place).end()[-2]);
  WalkTo(session, place);
}

}  // namespace vantrell::playthrough
