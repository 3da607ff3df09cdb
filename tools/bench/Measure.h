#pragma once

#include <cstddef>
#include <functional>

class Driver;

/// The median of `count` samples, taken after a tenth as many that warm things up.
double Median(int count, const std::function<double()>& sample);

/// How long the action takes, in real milliseconds.
double Milliseconds(const std::function<void()>& action);

/// How often the action calls `operator new` on this thread.
std::size_t Allocations(const std::function<void()>& action);

/// Draws the driver's present frame, waits until the graphics driver has finished it, and tells how long that took.
double DrawMilliseconds(Driver& driver);
