#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace vantrell {

/// The names that the rules rely on. Each feature lists those in its own tables, in a static
/// `ListNeeds`, and `vantrell-data check` holds the catalogue and the story to them.
class Needs {
 public:
  enum Kind {
    kPlace,
    kPerson,
    kMission,
    kBook,
    kSkill,
    kEquip,
    kItem,
    kMessage,  // one that the game may send, and a block should answer
  };

  /// An empty name is no need.
  void Add(Kind kind, std::string_view name) {
    if (!name.empty()) names.emplace(kind, name);
  }

  template <class Names>
  void AddAll(Kind kind, const Names& all) {
    for (const auto& name : all) Add(kind, name);
  }

  const std::set<std::pair<Kind, std::string>>& All() const { return names; }

 private:
  std::set<std::pair<Kind, std::string>> names;
};

}  // namespace vantrell
