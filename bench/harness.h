#pragma once

#include <functional>
#include <string>

/// Sets up, and answers what it has measured: seconds for one piece of the work, unless it says otherwise.
using Work = std::function<double()>;

/// What a work is measured against, within the same run.
struct Yardstick {
  std::string name;
  Work work;
};

/// F: the time to append one line to the floor, a vector of six-double structs on the heap.
const Yardstick& floorAppend();

/// Registers a benchmark that shows its time as a multiple of the yardstick's. The two take turns, each in a process of
/// its own so that it starts on a cold heap, and the medians count. A limit of 0 stands for none.
bool compare(const std::string& name, Work work, double limit, Yardstick yardstick = floorAppend());

/// The seconds that the action takes, divided by the count.
double secondsEach(int count, const std::function<void()>& action);

/// Runs the work in a child process.
double onColdHeap(const Work& work);
