#pragma once

#include <cstdint>

// Erlang B: the loss of a group of channels offered random busy-hour traffic, and the two
// questions a sizing asks of it. The recursion B(0) = 1, B(n) = A·B(n−1) / (n + A·B(n−1))
// keeps every term in [0, 1], so it cannot overflow at any traffic.

// The loss with nChannels channels offered dErlangs (1 for no channels, 0 for no traffic).
double ErlangBLoss(int32_t nChannels, double dErlangs);

// The fewest channels whose loss is at most dGrade (0 < dGrade < 1) for dErlangs offered;
// 0 for no traffic. Traffic must be finite and at most kMaxErlangs; -1 otherwise.
int32_t ErlangBChannels(double dErlangs, double dGrade);

// The most traffic nChannels carry at loss at most dGrade, in whole thousandths of an
// Erlang (the largest A on that grid with B(N, A) <= grade); 0 for no channels.
double ErlangBCarried(int32_t nChannels, double dGrade);

inline constexpr double kMaxErlangs = 100000.0;
inline constexpr int32_t kMaxChannels = 200000;
