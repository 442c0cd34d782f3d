#pragma once

/// The chapters of the guide that lead through the hall.
namespace palace::hanlin::chapter {

inline constexpr int gear = 3;
inline constexpr int lineup = 4;
inline constexpr int campaign = 5;
inline constexpr int offices = 6;
inline constexpr int tasks = 7;

}  // namespace palace::hanlin::chapter
