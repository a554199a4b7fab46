#pragma once
// How this run was started. The authoring run ("in the editor") reads tables from the working copy's files
// instead of the shipped assets and may write changed rows back. It is one switch, off by default; an editing
// tool turns it on before the first table is read.
namespace Model::DAL {

class RunMode {
public:
    static inline bool InEditor = false;
};

}  // namespace Model::DAL
