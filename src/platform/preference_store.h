#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

// A key's name, hashed when the constant is compiled: components poll keys every frame.
struct KeyName {
  constexpr explicit KeyName(std::string_view text) : name(text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  }
  std::string_view name;
  std::uint64_t hash = 0xcbf29ce484222325;
};

// T is int, double or std::string.
template <class T>
struct Key : KeyName {
  using KeyName::KeyName;
};

// The player's saved state and the bus between components. It lives in memory; the host loads it
// with Restore and persists what TakeChanges hands over.
class PreferenceStore {
 public:
  using Value = std::variant<int, double, std::string>;
  struct Change {
    std::string name;
    std::optional<Value> value;  // none: the key was deleted
  };

  // A missing key, or one that holds another type, reads 0, 0.0 or the empty text.
  template <class T>
  T Get(const Key<T>& key) const {
    const Value* value = Find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : T{};
  }
  template <class T>
  void Set(const Key<T>& key, std::type_identity_t<T> value) {
    Write(key, Value{std::move(value)});
  }
  template <class T>
  void SetIfMissing(const Key<T>& key, std::type_identity_t<T> value) {
    if (!Has(key)) Set(key, std::move(value));
  }
  template <class T>
  void Add(const Key<T>& key, std::type_identity_t<T> amount) {
    Set(key, Get(key) + amount);
  }
  // Whether a flag holds exactly 1.
  bool IsSet(const Key<int>& flag) const { return Get(flag) == 1; }
  bool Has(const KeyName& key) const { return Find(key) != nullptr; }
  void Delete(const KeyName& key);

  const Value* Find(const KeyName& key) const;
  // Writing the value that the key already holds is no change.
  void Write(const KeyName& key, Value value);

  // Puts back a saved value without counting it as a change.
  void Restore(std::string_view name, Value value);
  bool HasChanges() const { return !changed_.empty(); }
  // The keys written or deleted since the last call, each once, with their present values.
  std::vector<Change> TakeChanges();

 private:
  struct Entry {
    std::optional<Value> value;
    bool changed = false;
  };
  struct ByName {
    using is_transparent = void;
    std::size_t operator()(const KeyName& key) const { return key.hash; }
    std::size_t operator()(const std::string& name) const { return KeyName{name}.hash; }
    bool operator()(const KeyName& key, const std::string& name) const { return key.name == name; }
    bool operator()(const std::string& name, const KeyName& key) const { return key.name == name; }
    bool operator()(const std::string& a, const std::string& b) const { return a == b; }
  };
  using Entries = std::unordered_map<std::string, Entry, ByName, ByName>;

  void Replace(const KeyName& key, std::optional<Value> value);

  Entries entries_;  // never erased from, so the pointers below stay valid
  std::vector<Entries::value_type*> changed_;
};
