/// The sixteen properties that heroes, roles and battle units share, declared once for any number type.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "foundation/enums.h"

namespace quorvane {

template <typename T>
struct Properties {
    T str{};        ///< Base of physical damage.
    T mag{};        ///< Base of magic damage.
    T hel{};        ///< Base of heals and shields.
    T spd{};        ///< Sets the turn delay.
    T def{};        ///< Reduces physical damage taken.
    T mgr{};        ///< Reduces magic damage taken.
    T agi{};        ///< Accuracy, in percent points.
    T dod{};        ///< Dodge, in percent points.
    T cri{};        ///< Critical chance, in percent.
    T cdb{};        ///< Critical damage, in percent of normal damage.
    T upperDam{};   ///< Upper bound of the damage roll, in percent.
    T lowerDam{};   ///< Lower bound of the damage roll, in percent.
    T maxHP{};      ///< Hit points when unhurt.
    T maxEnergy{};  ///< Most anger or mana.
    T mov{};        ///< Cells of movement per turn.
    T range{};      ///< Attack range, in cells.

    bool operator==(const Properties&) const = default;
};

template <typename T>
struct PropertyField {
    std::string_view key;
    T Properties<T>::*member;
};

/// Every property under its record key, in record order ("dod" is stored before "agi").
template <typename T>
inline constexpr std::array<PropertyField<T>, 16> kPropertyFields{{
    {"str", &Properties<T>::str},
    {"mag", &Properties<T>::mag},
    {"hel", &Properties<T>::hel},
    {"spd", &Properties<T>::spd},
    {"def", &Properties<T>::def},
    {"mgr", &Properties<T>::mgr},
    {"dod", &Properties<T>::dod},
    {"agi", &Properties<T>::agi},
    {"cri", &Properties<T>::cri},
    {"cdb", &Properties<T>::cdb},
    {"upperDam", &Properties<T>::upperDam},
    {"lowerDam", &Properties<T>::lowerDam},
    {"maxHP", &Properties<T>::maxHP},
    {"maxEnergy", &Properties<T>::maxEnergy},
    {"mov", &Properties<T>::mov},
    {"range", &Properties<T>::range},
}};

/// What every hero and every enemy has, whatever its kind.
template <typename T>
inline constexpr Properties<T> kDefaultProperties{.agi = 100,
                                                  .cri = 10,
                                                  .cdb = 150,
                                                  .upperDam = 120,
                                                  .lowerDam = 80,
                                                  .maxEnergy = 100,
                                                  .mov = 3,
                                                  .range = 1};

template <typename T>
constexpr Properties<T>& operator+=(Properties<T>& sum, const Properties<T>& more) {
    for (const auto& field : kPropertyFields<T>) sum.*field.member += more.*field.member;
    return sum;
}

/// The same properties in another number type, each passed through `convert`.
template <typename To, typename From, typename Convert>
constexpr Properties<To> ConvertProperties(const Properties<From>& from, Convert convert) {
    Properties<To> to;
    for (std::size_t i = 0; i < kPropertyFields<To>.size(); ++i) {
        to.*kPropertyFields<To>[i].member = convert(from.*kPropertyFields<From>[i].member);
    }
    return to;
}

/// The seven properties that runes and training raise. The numbers are stored in the journey record.
enum class PropertyCode { Def, Mgr, Str, Mag, Hel, Spd, MaxHP };
inline constexpr int kPropertyCodeCount = 7;

constexpr PropertyCode PropertyCodeOf(MainProperty mainProperty) {
    constexpr std::array kCodes{PropertyCode::Str, PropertyCode::Mag, PropertyCode::Hel};
    return kCodes.at(static_cast<std::size_t>(mainProperty));
}

template <typename T>
constexpr T Properties<T>::*PropertyMember(PropertyCode code) {
    using P = Properties<T>;
    constexpr std::array kMembers{&P::def, &P::mgr, &P::str, &P::mag, &P::hel, &P::spd, &P::maxHP};
    return kMembers.at(static_cast<std::size_t>(code));
}

}  // namespace quorvane
