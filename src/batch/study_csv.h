#pragma once
// A study's runs as CSV, one line each: its index, its seed, whether it reached the target and
// every total (money in cents), for people who analyse in their own tools and for merging the
// shards of a study that several machines played.

#include <string>
#include <vector>

#include "batch/study.h"

std::string RunsCsv(const std::vector<RunRecord>& runs); // with its header line

// Adds the runs of one file written by RunsCsv; says what is wrong, or nothing.
std::string ReadRunsCsv(const std::string& path, std::vector<RunRecord>& runs);
