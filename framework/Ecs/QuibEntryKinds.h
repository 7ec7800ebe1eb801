#pragma once

#include <concepts>
#include <type_traits>

namespace Quib {

// Empty marker bases: the one an entry type derives from decides the kind of pool that holds it.
//   struct TowerComp : Quib::Comp { int Level = 0; };
//   struct LocSpawnEv : Quib::Signal { int LocIdx = 0; };
struct Comp {};
struct Signal {};
struct NfSignal {};
struct Data {};

using IQuibEntryComp = Comp;
using IQuibEntrySignal = Signal;
using IQuibEntryNfSignal = NfSignal;
using IQuibEntryData = Data;

template <class T>
inline constexpr int EntryMarkerCount = int(std::derived_from<T, Comp>) + int(std::derived_from<T, Signal>) +
                                        int(std::derived_from<T, NfSignal>) + int(std::derived_from<T, Data>);

// A value record with a default state, reset by assigning T{}, carrying exactly one marker.
template <class T>
concept IsEntry = std::is_class_v<T> && !std::is_const_v<T> && std::default_initializable<T> &&
                  std::copyable<T> && EntryMarkerCount<T> == 1;

template <class T>
concept IsCompEntry = IsEntry<T> && std::derived_from<T, Comp>;

template <class T>
concept IsSignalEntry = IsEntry<T> && std::derived_from<T, Signal>;

template <class T>
concept IsNfSignalEntry = IsEntry<T> && std::derived_from<T, NfSignal>;

template <class T>
concept IsDataEntry = IsEntry<T> && std::derived_from<T, Data>;

} // namespace Quib
