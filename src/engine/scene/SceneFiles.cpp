// Scene and template files: JSON written by hand (comments and trailing commas allowed; the format is in
// docs/content.md). A file is built whole outside the scene, references resolved, before anything of it wakes; any
// fault gives one error naming the file and the place, and leaves the current scene as it was.
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/core/Check.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/io/AssetsPrivate.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFilesPrivate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Systems.h"

namespace zn {
namespace {

constexpr const char* kSceneFolder = "Scenes";
constexpr const char* kSceneEnding = ".scene";

// Templates being read right now, outermost first: a template met again inside itself is an error.
std::vector<std::string>& TemplatesInProgress() {
    // ReadTemplate pushes and pops the addresses; Instantiate searches them and prints them as the
    // chain in its error.
    static std::vector<std::string> stack;
    return stack;
}

// The answer to Scene::Load. It carries no result: done is set when the frame's load has been
// tried, or at once for an unknown name.
class SceneLoadRequest : public AsyncRequest {
public:
    bool IsDone() const override { return done; }
    bool done = false;
};

// Requests handed out by Load since the last load; FinishSceneLoad takes the whole list and marks
// them done together.
std::vector<std::shared_ptr<SceneLoadRequest>>& PendingRequests() {
    static std::vector<std::shared_ptr<SceneLoadRequest>> list;
    return list;
}

// "Art" and "Floor" give "Art/Floor"; with an empty parent the name stands alone, so a path never
// begins with a slash for that reason.
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

}  // namespace

// Builds the objects of one file as templates. Fields are applied after the whole tree exists, so that references
// may point anywhere in the file.
class SceneFiles {
public:
    // isScene decides how FindByPath reads a reference: from a root's name in a scene, from below
    // the single root in a template.
    SceneFiles(std::string file, bool isScene) : file_(std::move(file)), isScene_(isScene) {}

    // Frees whatever was built if the file turned out bad.
    ~SceneFiles() {
        // kept_ is set as the last step of a build, so an exception on the way leaves it false and
        // the staged roots are freed here, with the children below them.
        if (!kept_)
            for (SceneObject* o : roots_) FreeTree(*o);
    }

    static Json Parse(const std::string& file, std::string_view text) {
        try {
            JsonParseOptions options;
            options.allowComments = true;
            options.allowTrailingCommas = true;
            return Json::Parse(text, options);
        } catch (const JsonParseError& e) {
            // The message starts with the file name, as the other errors of this class do.
            Fail("{}: line {} column {}: {}", file, e.Detail().line, e.Detail().column, e.Detail().message);
        }
    }

    // The json must stay alive during the call, because the queued fields point into it. On return
    // the root belongs to the caller, who releases it with FreeTree.
    SceneObject& BuildTemplate(const Json& json, const std::string& defaultName) {
        SceneObject& root = BuildObject(json, nullptr, "", defaultName);
        ApplyPending();
        RefreshActivity(root, true);
        kept_ = true;
        return root;
    }

    std::vector<SceneObject*> BuildScene(const Json& json) {
        // A file without "objects" is a valid, empty scene. Another key at the top is an error, so
        // a misspelt "objects" does not quietly load as nothing.
        if (!json.IsObject()) Fail("{}: a scene file holds an object with \"objects\"", file_);
        for (auto& [key, value] : json.AsObject())
            if (key != "objects") Fail("{}: unknown key \"{}\" at the top", file_, key);
        if (const Json* objects = json.Find("objects")) {
            if (!objects->IsArray()) Fail("{}: \"objects\" must be a list", file_);
            for (const Json& o : objects->AsArray()) BuildObject(o, nullptr, "", "Object");
        }
        ApplyPending();
        for (SceneObject* r : roots_) RefreshActivity(*r, true);
        kept_ = true;
        // The roots are still staged here: they are not in the scene's root list until Promote
        // puts them there.
        return roots_;
    }

    // Frees a template tree: no callbacks ran for it, none run now.
    static void FreeTree(SceneObject& o) {
        if (!o.IsAlive()) return;
        SceneRuntime::Get().DestroyObjectNow(o);
    }

    // Makes staged roots part of the scene, then wakes them: the whole scene exists before any OnCreate.
    static void Promote(const std::vector<SceneObject*>& roots) {
        auto& rt = SceneRuntime::Get();
        // Two passes: every root is woken and listed before one is activated, so a callback of the
        // first root can already find its way to the last.
        for (SceneObject* r : roots) {
            SceneObject::Wake(*r);
            rt.roots.push_back(r);
        }
        // Roots switched off in the file join the scene but are left out of the activation.
        std::vector<SceneObject*> waking;
        for (SceneObject* o : roots)
            if (o->activeSelf_ && !o->IsDestroyed()) waking.push_back(o);
        SceneObject::ActivateAll(waking, true);
    }

    // Destroys every root that is not kept, also those that OnDestroy creates on the way.
    static void UnloadCurrent() {
        auto& rt = SceneRuntime::Get();
        rt.inUnload = true;
        // The bound ends the loop even if OnDestroy callbacks keep creating new roots.
        for (int round = 0; round < 16; ++round) {
            // Destroying one root can take another with it, so the list holds weak references and
            // skips those that read null.
            std::vector<Ref<SceneObject>> doomed;
            for (SceneObject* o : rt.roots)
                if (!o->keepOnLoad_ && !o->isTemplate_ && o->IsAlive()) doomed.emplace_back(o);
            if (doomed.empty()) break;
            for (auto& r : doomed)
                if (SceneObject* o = r.Get()) rt.DestroyObjectNow(*o);
        }
        // Entries whose target died with the scene go; those for kept objects stay and fall due as
        // planned.
        std::erase_if(rt.delayedDestroys, [](const SceneRuntime::DelayedDestroy& d) { return !d.target; });
        rt.inUnload = false;
    }

private:
    // One component's fields waiting for ApplyPending. The json pointer refers into the parsed
    // file and owns nothing; where is the text that names the place in an error.
    struct PendingFields {
        Component* component;
        const Json* json;
        std::string where;
    };

    // Reads references as paths from the file's root, and assets by address.
    class Reader : public FieldReader {
    public:
        explicit Reader(SceneFiles& files) : files_(files) {}
        Object* ResolveObject(const Json& value, const std::type_info& wanted) override {
            return files_.Resolve(value, wanted, *this);
        }
        std::shared_ptr<void> LoadAsset(std::string_view address, const std::type_info& type) override {
            // A missing asset becomes a reader error instead of an exception, so it is reported
            // like a bad reference, by ApplyPending with the component's place.
            try {
                return detail::LoadAssetOrThrow(type, address);
            } catch (const std::exception& e) {
                AddError(e.what());
                return nullptr;
            }
        }

    private:
        SceneFiles& files_;
    };

    [[noreturn]] void FailAt(const std::string& path, const std::string& message) const {
        Fail("{}: object \"{}\": {}", file_, path, message);
    }

    // The object is owned by SceneRuntime's map from here on; the reference stays good because
    // only the pointer moves. It counts as inactive until RefreshActivity runs over the finished
    // tree.
    SceneObject& NewObject(std::string name, SceneObject* parent) {
        auto& rt = SceneRuntime::Get();
        auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), true));
        SceneObject& o = *owned;
        rt.owned.emplace(&o, std::move(owned));
        o.activeInHierarchy_ = false;
        Adopt(o, parent);
        return o;
    }

    // An object without a parent becomes a staged root, which is also what makes the destructor
    // free it when the build fails.
    void Adopt(SceneObject& o, SceneObject* parent) {
        if (parent) {
            o.parent_ = parent;
            parent->children_.push_back(&o);
        } else {
            roots_.push_back(&o);
        }
    }

    // Runs once the tree is complete, since "active" keys and overrides can change any level while
    // it is built. A child with activeSelf_ true below a root with false ends up inactive.
    static void RefreshActivity(SceneObject& o, bool parentActive) {
        o.activeInHierarchy_ = parentActive && o.activeSelf_;
        for (SceneObject* c : o.children_) RefreshActivity(*c, o.activeInHierarchy_);
    }

    // A name that is not a string yields the fallback here, so that there is a usable path for
    // error messages.
    static std::string NameOf(const Json& json, const std::string& fallback) {
        const Json* n = json.Find("name");
        return n && n->IsString() ? n->AsString() : fallback;
    }

    SceneObject& BuildObject(const Json& json, SceneObject* parent, const std::string& parentPath,
                             const std::string& defaultName) {
        // The name cannot be read from something that is not an object, so "?" stands for it in
        // the path.
        if (!json.IsObject()) FailAt(JoinPath(parentPath, "?"), "an object must be a JSON object");
        std::string path = JoinPath(parentPath, NameOf(json, defaultName));
        static const char* const kKeys[] = {"name",  "tag",        "layer",    "active",   "position", "rotation",
                                            "scale", "components", "children", "template", "overrides"};
        // Unknown keys are errors, so a typing mistake in a hand-written file shows up instead of
        // being ignored.
        for (auto& [key, value] : json.AsObject())
            if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
                FailAt(path, fmt::format("unknown key \"{}\"", key));

        SceneObject* o = nullptr;
        if (const Json* t = json.Find("template")) {
            if (!t->IsString()) FailAt(path, "\"template\" must be an address");
            o = &Instantiate(t->AsString(), parent, path);
            // Without a "name" the copy keeps the template's own, and the path follows it: a
            // template whose root is called "Lamp", placed under "Art", changes from "Art/Object"
            // to "Art/Lamp" in later messages.
            if (!json.Contains("name")) path = JoinPath(parentPath, o->name_);
        } else {
            if (json.Contains("overrides")) FailAt(path, "\"overrides\" belongs to a placed template");
            o = &NewObject(NameOf(json, defaultName), parent);
        }
        // The object's own keys come first, so overrides can also reach children added by this
        // entry, and an override with an empty path has the last word on the object itself.
        ApplyObjectKeys(*o, json, path);
        if (const Json* overrides = json.Find("overrides")) ApplyOverrides(*o, *overrides, path);
        return *o;
    }

    // Identity, activity, transform, added components and children: the keys an object and an override share.
    void ApplyObjectKeys(SceneObject& o, const Json& json, const std::string& path) {
        try {
            if (const Json* v = json.Find("name")) o.name_ = v->AsString();
            if (const Json* v = json.Find("tag")) o.tag_ = v->AsString();
            if (const Json* v = json.Find("layer")) {
                // The range is checked on the 64-bit value before narrowing; 4294967297 would
                // otherwise turn into layer 1.
                int64_t layer = v->AsInt();
                if (layer < 0 || layer > 31) FailAt(path, fmt::format("layer {} out of range 0..31", layer));
                o.layer_ = static_cast<int>(layer);
            }
            if (const Json* v = json.Find("active")) o.activeSelf_ = v->AsBool();
            if (const Json* v = json.Find("position")) o.localPosition_ = ReadVec3(*v, path, "position");
            if (const Json* v = json.Find("rotation")) o.localRotation_ = FromEuler(ReadVec3(*v, path, "rotation"));
            if (const Json* v = json.Find("scale")) o.localScale_ = ReadVec3(*v, path, "scale");
        } catch (const Error& e) {
            // FailAt and ReadVec3 already put file and object in front, so their errors pass
            // unchanged; a bare conversion error, such as a wrong type for "tag", gets that prefix
            // here.
            if (std::string_view(e.what()).starts_with(file_)) throw;
            FailAt(path, e.what());
        }
        // For a placed template or an override these lists add to what the object already has;
        // they replace nothing.
        if (const Json* comps = json.Find("components")) {
            if (!comps->IsArray()) FailAt(path, "\"components\" must be a list");
            for (const Json& c : comps->AsArray()) AddComponent(o, c, path);
        }
        if (const Json* kids = json.Find("children")) {
            if (!kids->IsArray()) FailAt(path, "\"children\" must be a list");
            for (const Json& k : kids->AsArray()) BuildObject(k, &o, path, "Object");
        }
    }

    // The list must have exactly three numbers: [0, 1.5, 2] is accepted, [0, 1] fails and the
    // message shows the value that was found.
    Vec3 ReadVec3(const Json& v, const std::string& path, const char* what) const {
        if (v.IsArray() && v.Size() == 3 && v[0].IsNumber() && v[1].IsNumber() && v[2].IsNumber())
            return {v[0].AsFloat(), v[1].AsFloat(), v[2].AsFloat()};
        FailAt(path, fmt::format("\"{}\" must be a list of three numbers, got {}", what, v.Dump()));
    }

    void AddComponent(SceneObject& o, const Json& json, const std::string& path) {
        if (!json.IsObject()) FailAt(path, "a component must be a JSON object");
        const Json* name = json.Find("component");
        if (!name || !name->IsString()) FailAt(path, "a component needs \"component\": its type name");
        const ComponentType* type = ComponentType::Find(name->AsString());
        if (!type) FailAt(path, fmt::format("unknown component \"{}\"", name->AsString()));
        // A type can be registered and still not be creatable by name, which would leave Create
        // with nothing to make.
        if (!type->CanCreate()) FailAt(path, fmt::format("component {} cannot be created by type", type->Name()));
        auto made = type->Create();
        Component* c = made.get();
        // Owner and type are set by hand because the object is only staged; no callback runs for
        // the component here.
        c->owner_ = &o;
        c->type_ = type;
        o.components_.push_back(std::move(made));
        if (const Json* e = json.Find("enabled")) {
            if (!e->IsBool())
                FailAt(path, fmt::format("component {}: \"enabled\" must be true or false", type->Name()));
            c->enabled_ = e->AsBool();
        }
        // Fields wait in the queue because a reference among them may name an object further down
        // the file.
        pending_.push_back({c, &json, fmt::format("object \"{}\", component {}", path, type->Name())});
    }

    SceneObject& Instantiate(const std::string& address, SceneObject* parent, const std::string& path) {
        std::string normal, why;
        if (!detail::NormalizeAddress(address, normal, why))
            FailAt(path, fmt::format("template \"{}\": {}", address, why));
        // The normalised address is compared, so two spellings of one template still match. With A
        // holding B and B holding A, the stack is A, B when A is met again, and the message reads
        // "A > B > A".
        auto& stack = TemplatesInProgress();
        if (std::find(stack.begin(), stack.end(), normal) != stack.end()) {
            std::string chain;
            for (auto& s : stack) chain += s + " > ";
            FailAt(path, fmt::format("template \"{}\" includes itself ({}{})", normal, chain, normal));
        }
        SceneObject* copy = nullptr;
        try {
            // The loaded template is only the source: the placed object is a copy, so overrides do
            // not change other placements. The source is held until the copy is made.
            auto source = std::static_pointer_cast<SceneObject>(detail::LoadAssetOrThrow(typeid(SceneObject), normal));
            copy = &SceneObject::CopySubtree(*source, nullptr, true);
        } catch (const std::exception& e) {
            // Errors from inside the template are wrapped with the object that places it, so with
            // nested templates the message leads from the outer file to the inner fault.
            FailAt(path, fmt::format("template \"{}\": {}", normal, e.what()));
        }
        // The copy is made without a parent and linked here, so it is either hung under its parent
        // or listed as a staged root.
        Adopt(*copy, parent);
        return *copy;
    }

    void ApplyOverrides(SceneObject& instance, const Json& overrides, const std::string& path) {
        if (!overrides.IsObject()) FailAt(path, "\"overrides\" maps child paths to changes");
        static const char* const kKeys[] = {"name",     "tag",   "layer",      "active",  "position",
                                            "rotation", "scale", "components", "children"};
        for (auto& [childPath, change] : overrides.AsObject()) {
            // An empty path means the placed object itself; otherwise the child is looked up in
            // the tree as it stands at this moment, including what earlier overrides changed.
            SceneObject* target = childPath.empty() ? &instance : instance.FindChild(childPath);
            std::string where = JoinPath(path, childPath);
            if (!target) FailAt(path, fmt::format("override names no child \"{}\"", childPath));
            if (!change.IsObject()) FailAt(where, "an override must be a JSON object");
            ApplyObjectKeys(*target, change, where);
            for (auto& [key, value] : change.AsObject()) {
                // ApplyObjectKeys has dealt with these already; "template" is not among them, so
                // in an override it is taken for a component name.
                if (std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys)) continue;
                // Any other key names a component of the target whose fields change.
                const ComponentType* type = ComponentType::Find(key);
                if (!type) FailAt(where, fmt::format("unknown component \"{}\"", key));
                Component* c = target->GetComponent(*type);
                if (!c) FailAt(where, fmt::format("override of {}, which the object does not have", key));
                // A value that is not an object is let through here and rejected by ApplyPending,
                // which has the place ready for the message.
                if (const Json* e = value.IsObject() ? value.Find("enabled") : nullptr) {
                    if (!e->IsBool())
                        FailAt(where, fmt::format("component {}: \"enabled\" must be true or false", key));
                    c->enabled_ = e->AsBool();
                }
                pending_.push_back({c, &value, fmt::format("object \"{}\", component {}", where, type->Name())});
            }
        }
    }

    // Works through the queue in order, so for one component the fields of its own entry are
    // applied before those of an override in the same file.
    void ApplyPending() {
        for (auto& p : pending_) {
            Json fields = Json::MakeObject();
            if (!p.json->IsObject()) Fail("{}: {}: fields must be a JSON object", file_, p.where);
            // "component" and "enabled" were handled when the entry was queued and are no fields,
            // so they are taken out before FromJson sees the rest.
            for (auto& [key, value] : p.json->AsObject())
                if (key != "component" && key != "enabled") fields[key] = value;
            // A fresh reader per entry keeps its errors tied to this component; the first one is
            // enough to fail the file.
            Reader reader(*this);
            try {
                p.component->Type().Fields().FromJson(p.component, fields, reader);
            } catch (const std::exception& e) {
                Fail("{}: {}: {}", file_, p.where, e.what());
            }
            if (!reader.Errors().empty()) Fail("{}: {}: {}", file_, p.where, reader.Errors().front());
        }
        // The entries point into the parsed file, which the caller may free after the build.
        pending_.clear();
    }

    // {"ref": "Art/Floor"} names an object by its path from the file's root (in a scene, from a root's name);
    // "component" picks one of its components by type name, else the component of the field's exact type.
    Object* Resolve(const Json& value, const std::type_info& wanted, FieldReader& reader) {
        // Problems are added to the reader and null is returned; nothing is thrown here, and
        // ApplyPending turns the error into a failure of the whole file.
        const Json* ref = value.IsObject() ? value.Find("ref") : nullptr;
        if (!ref || !ref->IsString()) {
            reader.AddError("a reference is written {\"ref\": \"path\"}, got " + value.Dump());
            return nullptr;
        }
        SceneObject* o = FindByPath(ref->AsString());
        if (!o) {
            reader.AddError(fmt::format("reference to nothing: \"{}\"", ref->AsString()));
            return nullptr;
        }
        if (const Json* comp = value.Find("component")) {
            // A "component" that is not a string counts as an unknown type and gives the same
            // error, with its value printed.
            const ComponentType* type = comp->IsString() ? ComponentType::Find(comp->AsString()) : nullptr;
            Component* c = type ? o->GetComponent(*type) : nullptr;
            if (!c)
                reader.AddError(fmt::format("reference to nothing: \"{}\" has no {}", ref->AsString(), comp->Dump()));
            return c;
        }
        if (wanted == typeid(SceneObject)) return o;
        // typeid on a reference gives the run-time type, so a component derived from the field's
        // type does not match and has to be named with "component". With several of the exact type
        // the first one is taken.
        for (auto& c : o->components_) {
            const Component& component = *c;
            if (typeid(component) == wanted) return c.get();
        }
        reader.AddError(
            fmt::format("reference to nothing: \"{}\" has no component of the field's type", ref->AsString()));
        return nullptr;
    }

    SceneObject* FindByPath(const std::string& path) const {
        // In a template the root's own name is not part of the path: "Floor" is a child of the
        // root, and "." or an empty path is the root itself.
        if (!isScene_) {
            if (roots_.empty()) return nullptr;
            if (path.empty() || path == ".") return roots_.front();
            return roots_.front()->FindChild(path);
        }
        // A root whose own name holds "/" wins, as it does for children.
        for (SceneObject* r : roots_)
            if (r->name_ == path) return r;
        // "Art/Floor" splits into the root name "Art" and the child path "Floor".
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        // Root names may repeat: if the first "Art" has no such child, the next "Art" is tried.
        for (SceneObject* r : roots_)
            if (r->name_ == first) {
                if (slash == std::string::npos) return r;
                if (SceneObject* found = r->FindChild(std::string_view(path).substr(slash + 1))) return found;
            }
        return nullptr;
    }

    std::string file_;
    bool isScene_;
    bool kept_ = false;
    std::vector<SceneObject*> roots_;
    std::vector<PendingFields> pending_;
};

namespace {

// An empty result means the name was refused, with the reason in why if the caller passed one. The
// name "Level1" stands for the address "Scenes/Level1", and the ending is added after normalising.
std::filesystem::path ScenePath(std::string_view name, std::string* why) {
    std::string normal, reason;
    if (!detail::NormalizeAddress(std::string(kSceneFolder) + "/" + std::string(name), normal, reason)) {
        if (why) *why = reason;
        return {};
    }
    return Paths::Content() / (normal + kSceneEnding);
}

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode hands the parser the bytes as they are, without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot open {}", path.string());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Builds the scene file, then swaps it in. False (with one log line) when the file is missing or bad.
// A scene came in: once the old one is freed at the frame's end, the assets that nobody holds may go.
bool sceneChanged = false;

bool BuildAndSwap(std::string_view name) {
    std::string why;
    std::filesystem::path path = ScenePath(name, &why);
    // With an error code a file system failure reads as "not a file" instead of throwing.
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        Log::Error("no scene \"{}\"{}", name, why.empty() ? "" : ": " + why);
        return false;
    }
    std::vector<SceneObject*> staged;
    // Held outside the try block so that the catch can free a half-built scene through the
    // destructor.
    std::optional<SceneFiles> files;
    try {
        files.emplace(path.string(), true);
        Json json = SceneFiles::Parse(path.string(), ReadText(path));
        staged = files->BuildScene(json);
    } catch (const std::exception& e) {
        files.reset();
        Log::Error("cannot load scene \"{}\": {}", name, e.what());
        return false;
    }
    // From here on the old scene goes, and the new one is already complete. Systems are told while
    // the old objects still exist, and the name changes between unloading and waking, so OnDestroy
    // still reads the old name and OnCreate the new one.
    Runtime::Guard("scene unloading", [] { systems::SceneUnloading(); });
    SceneFiles::UnloadCurrent();
    SceneRuntime::Get().currentScene = std::string(name);
    SceneFiles::Promote(staged);
    sceneChanged = true;
    return true;
}

}  // namespace

class SceneLoader {
public:
    // Operations from LoadAsync that have not been activated yet, in the order they were
    // requested.
    static std::vector<std::shared_ptr<SceneLoadOperation>>& Waiting() {
        static std::vector<std::shared_ptr<SceneLoadOperation>> list;
        return list;
    }
    static std::shared_ptr<SceneLoadOperation> Make(std::string_view name, bool allow) {
        auto op = std::make_shared<SceneLoadOperation>();
        op->name_ = std::string(name);
        op->allowSceneActivation = allow;
        return op;
    }
    // Also used for unknown names, so code waiting on the operation goes on instead of hanging.
    static void Finish(SceneLoadOperation& op) {
        op.progress_ = 1;
        op.done_ = true;
    }
    // At the end of a frame: operations become ready, and the first ready one that may activate takes the load.
    static std::shared_ptr<SceneLoadOperation> Advance(SceneRuntime& rt) {
        auto& list = Waiting();
        for (size_t i = 0; i < list.size(); ++i) {
            SceneLoadOperation& op = *list[i];
            // An operation needs two calls: the first lifts it from 0 to 0.9, a later one can
            // activate it. The comparison is exact because the same constant was stored.
            if (op.progress_ < 0.9f) {
                op.progress_ = 0.9f;
            } else if (op.allowSceneActivation) {
                // The copied pointer keeps the operation alive when its list entry is erased. The
                // function returns at once, so operations further back do not advance in this
                // call.
                auto taken = list[i];
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                rt.pendingLoad = taken->name_;
                return taken;
            }
        }
        return nullptr;
    }
};

namespace detail {

// Reading clears the flag, so one scene change is reported once.
bool TakeSceneChange() { return std::exchange(sceneChanged, false); }

void FinishSceneLoad() {
    auto& rt = SceneRuntime::Get();
    std::shared_ptr<SceneLoadOperation> activating;
    // A load asked for with Load goes first; the background operations then stay as they are until
    // a later frame.
    if (rt.pendingLoad.empty()) activating = SceneLoader::Advance(rt);
    if (rt.pendingLoad.empty()) return;
    // Name and requests are taken out before the build, because callbacks of the scenes may call
    // Load again. Such a request lands in the emptied lists and is served by a later call, not
    // marked done by this one.
    std::string name = std::move(rt.pendingLoad);
    rt.pendingLoad.clear();
    auto requests = std::move(PendingRequests());
    PendingRequests().clear();
    BuildAndSwap(name);
    // Done means the attempt is over: it is set even if the file was bad and the old scene stayed.
    for (auto& r : requests) r->done = true;
    if (activating) SceneLoader::Finish(*activating);
}

// Writes the form that Resolve reads. Null, a destroyed target, or an object that is neither a
// scene object nor a component gives a default Json.
Json RefToJson(const Object* target) {
    if (!target || !target->IsAlive()) return Json();
    Json out = Json::MakeObject();
    if (auto* o = dynamic_cast<const SceneObject*>(target)) {
        out["ref"] = o->Path();
    } else if (auto* c = dynamic_cast<const Component*>(target)) {
        out["ref"] = c->Owner().Path();
        out["component"] = c->Type().Name();
    } else {
        return Json();
    }
    return out;
}

std::shared_ptr<SceneObject> ReadTemplate(const AssetFile& file) {
    auto& stack = TemplatesInProgress();
    // Pushed before the file is read, so that a template nested at any depth can be compared with
    // it. The guard pops it on an exception too; a leftover entry would make the next read look
    // like a cycle.
    stack.push_back(file.address);
    struct Pop {
        ~Pop() { TemplatesInProgress().pop_back(); }
    } pop;
    const std::string where = file.path.string();
    std::string text(file.bytes.begin(), file.bytes.end());
    Json json = SceneFiles::Parse(where, text);
    // "Props/Lamp" gives "Lamp". Without a slash rfind returns npos, and adding 1 wraps to 0, so
    // the whole address is used.
    std::string defaultName = file.address.substr(file.address.rfind('/') + 1);
    SceneFiles files(where, false);
    SceneObject& root = files.BuildTemplate(json, defaultName);
    // SceneRuntime's map owns the object, so the shared pointer must not delete it; its deleter
    // takes the tree down through FreeTree.
    return std::shared_ptr<SceneObject>(&root, [](SceneObject* o) { SceneFiles::FreeTree(*o); });
}

}  // namespace detail

std::shared_ptr<AsyncRequest> Scene::Load(std::string_view name) {
    auto request = std::make_shared<SceneLoadRequest>();
    // An unknown name is answered before pendingLoad is touched, so it does not cancel a load
    // requested earlier in the frame.
    if (!Exists(name)) {
        std::string why;
        // Called again just for the reason; why stays empty when the name is well formed and the
        // file is simply not there.
        ScenePath(name, &why);
        Log::Error("no scene \"{}\"{}", name, why.empty() ? "" : ": " + why);
        request->done = true;
        return request;
    }
    // The last request of a frame wins; every request reads done once the frame's load finished.
    SceneRuntime::Get().pendingLoad = std::string(name);
    PendingRequests().push_back(request);
    return request;
}

std::shared_ptr<SceneLoadOperation> Scene::LoadAsync(std::string_view name, bool allowSceneActivation) {
    auto op = SceneLoader::Make(name, allowSceneActivation);
    // Here the file is only checked for existence; it is read and built by BuildAndSwap in the
    // frame that activates the operation, so a fault in it is logged then.
    if (!Exists(name)) {
        std::string why;
        ScenePath(name, &why);
        Log::Error("no scene \"{}\"{}", name, why.empty() ? "" : ": " + why);
        SceneLoader::Finish(*op);
        return op;
    }
    SceneLoader::Waiting().push_back(op);
    return op;
}

// Swaps at once, in the middle of whatever the caller is doing, and leaves pending loads and
// waiting operations as they are.
bool Scene::LoadNow(std::string_view name) { return BuildAndSwap(name); }

bool Scene::Exists(std::string_view name) {
    std::filesystem::path path = ScenePath(name, nullptr);
    std::error_code ec;
    // A refused name gives an empty path and so counts as not existing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace zn
