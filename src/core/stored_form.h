#pragma once

#include <string>
#include <string_view>

#include "core/roots.h"

// The text that records are stored as: the keys, their order and their value forms.
// Defined for `GameData` and `SaveData`, and for `Equip`, which the device keeps while it trades
// one.
namespace vantrell {

enum class UnknownKeys {
  kSkip,    // files of other versions must load
  kRefuse,  // in a hand-written catalogue an unknown key is a slip of the pen
};

template <class Record>
std::string ToJson(const Record& record);

/// Throws a `FileError` when a value has the wrong form.
template <class Record>
Record FromJson(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::kSkip);

}  // namespace vantrell
