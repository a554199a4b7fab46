#pragma once
// Marks a record member that is no table column. Nothing consults it; it documents the member for readers and
// for editing tools that may list columns.
namespace Quarn {

struct NotDataField {};

}  // namespace Quarn
