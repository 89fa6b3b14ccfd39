/*
 * Keeps the values in a map beside a queue of the entries changed since the last TakeChanges.
 * Write and Delete both go through Replace, which fills that queue; Restore goes around it.
 */
#include "platform/preference_store.h"

const PreferenceStore::Value* PreferenceStore::Find(const KeyName& key) const {
  const auto found = entries_.find(key);
  // A deleted key keeps its entry without a value, so finding the entry is not enough.
  return found != entries_.end() && found->second.value ? &*found->second.value : nullptr;
}

void PreferenceStore::Write(const KeyName& key, Value value) { Replace(key, std::move(value)); }

void PreferenceStore::Delete(const KeyName& key) { Replace(key, std::nullopt); }

void PreferenceStore::Restore(std::string_view name, Value value) {
  entries_[std::string{name}].value = std::move(value);
}

void PreferenceStore::Replace(const KeyName& key, std::optional<Value> value) {
  auto found = entries_.find(key);
  if (found == entries_.end()) found = entries_.try_emplace(std::string{key.name}).first;
  Entry& entry = found->second;
  // Deleting a key that never existed ends here: its new entry is already without a value.
  if (entry.value == value) return;
  entry.value.swap(value);
  // A key set to 1 and then to 2 is queued once and handed over as 2.
  if (!entry.changed) changed_.push_back(&*found);
  entry.changed = true;
}

std::vector<PreferenceStore::Change> PreferenceStore::TakeChanges() {
  std::vector<Change> changes;
  changes.reserve(changed_.size());
  for (auto* named : changed_) {
    named->second.changed = false;
    changes.push_back({named->first, named->second.value});
  }
  changed_.clear();
  return changes;
}
