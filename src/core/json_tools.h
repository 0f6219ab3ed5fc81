#pragma once

#include "base/json.h"

/// Small tools over decoded JSON; GetNumFromJsonTable() and GetStrFromJsonTable() are in base/json.h.
namespace core {

bool GetBlooeanFromJsonTable(const base::Json& node, std::string_view key, bool fallback = false);

/// The member when it is an array or an object.
base::Json GetTableFromJsonTable(const base::Json& node, std::string_view key, base::Json fallback = {});

/// One array of the values of every array and object given; anything else is skipped.
base::Json MegerTables(std::initializer_list<base::Json> tables);

/// An object's members sorted by key, or an array's elements under their positions from 1.
std::vector<std::pair<std::string, base::Json>> orderedPairs(const base::Json& table);

/// A text that is the same for equal values. The web API signs with a join of its own (wire/envelope.h).
std::string Joins(const base::Json& value, std::string_view mtkey);

} // namespace core
