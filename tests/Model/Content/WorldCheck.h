#pragma once
// Checks over a content folder's scenes, templates, addresses and texts: every scene and template builds (each
// component kind known, each field and reference good, each template and picture it names there), every address a
// table, a scene, a template or the code names leads to a file, and every text key they name has its texts in the
// five languages of the game.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Model/Content/ContentCheck.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/SceneFilesPrivate.h"
#include "engine/scene/SceneObject.h"

namespace zn::test::content {

inline const std::vector<std::string>& Languages() {
    static const std::vector<std::string> all = {"en", "zh_CN", "zh_TW", "ja", "ko"};
    return all;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scene and template files under the folder, with their addresses ("Scenes/Silent_Creek",
// "Prefabs/Props/Crate"), in a fixed order.
struct WorldFile {
    std::filesystem::path path;
    std::string address;
    bool scene = false;
};

inline std::vector<WorldFile> WorldFiles(const std::filesystem::path& root) {
    std::vector<WorldFile> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".scene" && ext != ".object") continue;
        std::string address = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        out.push_back({entry.path(), address, ext == ".scene"});
    }
    std::sort(out.begin(), out.end(), [](const WorldFile& a, const WorldFile& b) { return a.address < b.address; });
    return out;
}

inline Json ParseWorldFile(const std::filesystem::path& path) {
    JsonParseOptions options;
    options.allowComments = true;
    options.allowTrailingCommas = true;
    return Json::Parse(ReadFile(path), options);
}

// Builds every scene and template outside the scene, as the loader reads them, with no component's callbacks run:
// a scene's roots stand under one holder, so its references (which start with a root's name) read as they do in
// the scene. One line per file that fails or logs, naming the file. The components must be registered and the
// engine pointed at the folder.
inline std::vector<std::string> BuildProblems(const std::filesystem::path& root) {
    std::vector<std::string> out;
    std::string current;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) out.push_back(current + ": " + std::string(line));
    });
    for (const WorldFile& file : WorldFiles(root)) {
        current = file.address;
        try {
            if (!file.scene) {
                if (!Assets::Load<SceneObject>(file.address)) out.push_back(file.address + ": does not load");
                continue;
            }
            Json scene = ParseWorldFile(file.path);
            Json holder = Json::MakeObject();
            holder["name"] = "Scene";
            if (const Json* objects = scene.Find("objects")) holder["children"] = *objects;
            for (const auto& [key, value] : scene.AsObject())
                if (key != "objects") out.push_back(file.address + ": unknown key \"" + key + "\" at the top");
            const std::string text = holder.Dump();
            AssetFile asset{file.address, file.path, std::vector<uint8_t>(text.begin(), text.end())};
            (void)detail::ReadTemplate(asset);
        } catch (const std::exception& e) {
            out.push_back(file.address + ": " + e.what());
        }
    }
    Log::RemoveSink(sink);
    return out;
}

// True when the address names a file of the folder: as written, or with any ending.
inline bool AddressExists(const std::filesystem::path& root, const std::string& address) {
    if (address.empty() || address.back() == '/') return false;
    const std::filesystem::path path = root / address;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return true;
    const std::filesystem::path folder = path.parent_path();
    if (!std::filesystem::is_directory(folder, ec)) return false;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().stem() == path.filename()) return true;
    return false;
}

// Every string value of a JSON tree, with the component and field (or object key) it is the value of.
inline void ForEachValue(const Json& json, const std::string& component, const std::string& field,
                         const std::function<void(const std::string&, const std::string&, const std::string&)>& fn) {
    if (json.IsString()) {
        fn(component, field, json.AsString());
    } else if (json.IsArray()) {
        for (const Json& item : json.AsArray()) ForEachValue(item, component, field, fn);
    } else if (json.IsObject()) {
        const Json* kind = json.Find("component");
        const std::string owner = kind && kind->IsString() ? kind->AsString() : component;
        for (const auto& [key, value] : json.AsObject()) {
            if (key == "component") continue;
            // An override names the component type it changes by key.
            const bool isType = value.IsObject() && !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
            ForEachValue(value, isType && !kind ? key : owner, key, fn);
        }
    }
}

// The content folders an address starts with: the folder's own top-level folders. The sample archives' folder is
// named like the user folder's saves, which the code names by the same paths; they are checked apart.
inline std::set<std::string> TopFolders(const std::filesystem::path& root) {
    std::set<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(root))
        if (entry.is_directory() && entry.path().filename() != "PlayerPrefs")
            out.insert(entry.path().filename().string());
    return out;
}

inline bool LooksLikeAddress(const std::string& value, const std::set<std::string>& folders) {
    const auto slash = value.find('/');
    return slash != std::string::npos && slash > 0 && folders.contains(value.substr(0, slash)) &&
           value.find_first_of(",|*{}%") == std::string::npos;
}

// Where a table cell names a file: the folder it is looked for in (prefix + cell), and for which rows.
struct AddressColumn {
    std::string table, column, prefix;
    std::string filterColumn, filterValues;  // '|'-separated; empty: every row
};

inline const std::vector<AddressColumn>& AddressColumns() {
    static const std::vector<AddressColumn> columns = {
        {"Props", "Icon", "PropsIcon/", "", ""},
        {"Props", "Model", "Prefabs/Props/", "", ""},
        {"CharStatusModel", "Icon", "BufferIcon/", "", ""},
        {"FunctionalEnhancement", "Icon", "FunctionalIcon/", "", ""},
        {"DramaItem", "Icon", "PropsIcon/", "", ""},
        {"Drama", "TalkMan", "CharFace/", "", ""},
        {"Gate", "BackgroundMusic", "SoundClips/BackGroundMusic/", "", ""},
        {"License", "Face", "License/", "", ""},
        {"License", "Face", "License/ls_", "", ""},
        // What the skill frames create by name.
        {"ModelEvents", "Paramet2", "SoundClips/Motion/", "Paramet1", "PlaySoundEffect"},
        {"ModelEvents", "Paramet3", "Prefabs/Effects/", "Paramet1", "PlayEffectBindObj"},
        {"ModelEvents", "Paramet3", "Prefabs/SkillArea/", "Paramet1", "ObstacleBaseOnSide"},
        {"ModelEvents", "Paramet4", "Prefabs/Effects/", "Paramet1", "CreatGravity"},
        {"ModelEvents", "Paramet6", "Prefabs/SkillArea/", "Paramet1", "CreatGravity"},
        {"ModelEvents", "Paramet2", "Prefabs/Effects/", "Paramet1", "SkillSling"},
        {"ModelEvents", "Paramet4", "Prefabs/Effects/", "Paramet1", "GenerateReplisome"},
        {"ModelEvents", "Paramet6", "Prefabs/Effects/", "Paramet1", "GenerateReplisome"},
    };
    return columns;
}

// Each string literal of the code's sources (comments skipped), with the file it stands in and whether a name is
// added to it ("PropsIcon/" + icon).
inline void ForEachLiteral(const std::filesystem::path& sources,
                           const std::function<void(const std::string&, const std::string&, bool)>& fn) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = ReadFile(entry.path());
        const std::string where = std::filesystem::relative(entry.path(), sources).generic_string();
        for (size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "//") == 0) {
                i = text.find('\n', i);
                if (i == std::string::npos) break;
            } else if (text.compare(i, 2, "/*") == 0) {
                i = text.find("*/", i + 2);
                if (i == std::string::npos) break;
                ++i;
            } else if (text[i] == '\'') {
                // A character literal: '"' is no string.
                for (++i; i < text.size() && text[i] != '\''; ++i)
                    if (text[i] == '\\') ++i;
            } else if (text[i] == '"') {
                std::string literal;
                for (++i; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
                    if (text[i] == '\\' && i + 1 < text.size()) ++i;
                    literal += text[i];
                }
                const size_t next = text.find_first_not_of(" \t\n", i + 1);
                fn(where, literal, next != std::string::npos && text[next] == '+');
            }
        }
    }
}

// One line per address that leads to no file: the table cells above; every string of a scene or template that
// starts with a content folder; and every whole address the code names (a literal that the code adds a name to is
// left to the tables). `unused` are addresses of operations that nothing in the world calls.
inline std::vector<std::string> AddressProblems(const std::filesystem::path& root, const std::filesystem::path& sources,
                                                const std::set<std::string>& unused = {}) {
    std::vector<std::string> out;
    Tables tables(root);
    for (const AddressColumn& a : AddressColumns()) {
        const Table& t = tables.Get(a.table);
        for (size_t r = 0; r < t.rows.size(); ++r) {
            if (!a.filterColumn.empty() && !Listed(t.Cell(r, a.filterColumn), a.filterValues)) continue;
            const std::string cell = t.Cell(r, a.column);
            if (!cell.empty() && !AddressExists(root, a.prefix + cell))
                out.push_back(a.table + " " + t.Cell(r, "ID") + " " + a.column + " names " + a.prefix + cell +
                              ", which is no file");
        }
    }
    // The skills the strengthen page lists show their icons.
    const Table& skills = tables.Get("Skills");
    std::map<std::string, std::string> iconOf;
    for (size_t r = 0; r < skills.rows.size(); ++r)
        iconOf[skills.Cell(r, "CharName") + "/" + SkillCode(skills.Cell(r, "ClipName"))] = skills.Cell(r, "Icon");
    const Table& casts = tables.Get("RoleSkillCastInit");
    for (size_t r = 0; r < casts.rows.size(); ++r) {
        if (text::ToLower(casts.Cell(r, "IsInherentSkills")) != "true") continue;
        const auto icon = iconOf.find(casts.Cell(r, "RoleName") + "/" + casts.Cell(r, "SkillID"));
        if (icon != iconOf.end() && !AddressExists(root, "SkillIcon/" + icon->second))
            out.push_back("RoleSkillCastInit " + casts.Cell(r, "ID") + " shows the icon SkillIcon/" + icon->second +
                          ", which is no file");
    }
    // The missiles a skill launches are the children of the missile pool, by name.
    std::set<std::string> missiles;
    const std::filesystem::path poolFile = root / "Prefabs/Missiles/MissilesResourcePool.object";
    if (const Json pool = std::filesystem::exists(poolFile) ? ParseWorldFile(poolFile) : Json(); pool.IsObject())
        if (const Json* children = pool.Find("children"))
            for (const Json& child : children->AsArray()) {
                const Json* name = child.Find("name");
                const Json* from = child.Find("template");
                if (name && name->IsString())
                    missiles.insert(name->AsString());
                else if (from && from->IsString())
                    missiles.insert(from->AsString().substr(from->AsString().rfind('/') + 1));
            }
    const Table& events = tables.Get("ModelEvents");
    for (size_t r = 0; r < events.rows.size(); ++r)
        if (events.Cell(r, "Paramet1") == "LaunchMissile" && !events.Cell(r, "Paramet3").empty() &&
            !missiles.contains(events.Cell(r, "Paramet3")))
            out.push_back("ModelEvents " + events.Cell(r, "ID") + " launches " + events.Cell(r, "Paramet3") +
                          ", which the missile pool does not hold");

    const std::set<std::string> folders = TopFolders(root);
    for (const WorldFile& file : WorldFiles(root)) {
        Json json;
        try {
            json = ParseWorldFile(file.path);
        } catch (const std::exception& e) {
            out.push_back(file.address + ": " + e.what());
            continue;
        }
        ForEachValue(json, "", "", [&](const std::string&, const std::string& field, const std::string& value) {
            if (LooksLikeAddress(value, folders) && value.back() != '/' && !AddressExists(root, value))
                out.push_back(file.address + " " + field + " names " + value + ", which is no file");
        });
    }
    // A literal may list several addresses.
    ForEachLiteral(sources, [&](const std::string& where, const std::string& literal, bool joined) {
        if (joined) return;
        for (const auto& address : text::Split(literal, ','))
            if (LooksLikeAddress(address, folders) && address.back() != '/' && !unused.contains(address) &&
                !AddressExists(root, address))
                out.push_back(where + " names " + address + ", which is no file");
    });
    return out;
}

// Whether a text is a text key of the game: a tag as the language table writes them.
inline bool LooksLikeTextKey(std::string_view value) {
    for (std::string_view family : {"ui_", "say_", "item_", "dn_", "Attr_", "license_", "drama_"}) {
        if (!value.starts_with(family) || value.size() == family.size()) continue;
        for (char c : value)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        return value.back() != '_';
    }
    return false;
}

// The fields of scene components that hold a text key.
inline bool IsTextKeyField(const std::string& component, const std::string& field) {
    static const std::set<std::pair<std::string, std::string>> fields = {
        {"Control_TextLanguage", "Tag"}, {"MapBlockCtr", "BlockName"}, {"NpcSayCtr", "SayContent"}};
    return fields.contains({component, field});
}

// One line per text key that a scene, a template or the code names and the language table lacks or leaves
// without a language; names that are not keys (an effect called "license_get", a slot object "item_new") are
// told apart by where they stand.
inline std::vector<std::string> TextKeyProblems(const std::filesystem::path& root,
                                                const std::filesystem::path& sources) {
    std::vector<std::string> out;
    Tables tables(root);
    const Table& language = tables.Get("LanguageInfo");
    std::map<std::string, size_t> rowOf;
    for (size_t r = 0; r < language.rows.size(); ++r) rowOf.emplace(language.Cell(r, "Tag"), r);
    const auto check = [&](const std::string& where, const std::string& key) {
        const auto it = rowOf.find(key);
        if (it == rowOf.end()) {
            out.push_back(where + " names the text " + key + ", which the language table lacks");
            return;
        }
        for (const std::string& column : Languages())
            if (language.Cell(it->second, column).empty())
                out.push_back(where + " names the text " + key + ", which has no " + column);
    };
    for (const WorldFile& file : WorldFiles(root)) {
        const Json json = ParseWorldFile(file.path);
        ForEachValue(json, "", "", [&](const std::string& component, const std::string& field, const std::string& v) {
            if (IsTextKeyField(component, field)) check(file.address + " " + component + "." + field, v);
        });
    }
    // The effect and the slot object are named like texts, but are a template and an object name.
    const std::set<std::string> notTexts = {"license_get", "item_new"};
    ForEachLiteral(sources, [&](const std::string& where, const std::string& literal, bool) {
        if (LooksLikeTextKey(literal) && !notTexts.contains(literal)) check(where, literal);
    });
    return out;
}

// One line per text whose other languages only copy the English: a text of letters written the same in every
// language is a placeholder, unless it is a name or mark the game keeps as it is (`kept`).
inline std::vector<std::string> UntranslatedTexts(const std::filesystem::path& root,
                                                  const std::set<std::string>& kept) {
    std::vector<std::string> out;
    Tables tables(root);
    const Table& language = tables.Get("LanguageInfo");
    for (size_t r = 0; r < language.rows.size(); ++r) {
        const std::string tag = language.Cell(r, "Tag"), en = language.Cell(r, "en");
        if (kept.contains(tag)) continue;
        int letters = 0;
        for (char c : en) letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
        if (letters < 2) continue;
        for (const std::string& column : Languages())
            if (column != "en" && language.Cell(r, column) == en)
                out.push_back("text " + tag + " in " + column + " is the English \"" + en + "\"");
    }
    return out;
}

}  // namespace zn::test::content
