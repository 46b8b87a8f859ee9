/*
 * Keeps one JSON list of events per kind, in memory and in local storage, until the server
 * confirms them. A push re-reads the stored list, appends one object and saves the result at once.
 * An upload copies the lists and takes a mark of how far they reach; the confirmation hands that
 * mark back and the events it covers are dropped from the front. The uploader's flag selects the
 * storage form and the encoding of names and values on each access.
 */
#include "online/kvDataVector.h"

#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "online/CompactJson.h"
#include "online/KvEncoding.h"
#include "online/kvAnalysis.h"
#include "persistence/Md5.h"
#include "persistence/SimpleEncode.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The member order is a contract with the push_vector methods, which pass their values in the same
// order.
struct KindInfo {
    const char* name;
    std::initializer_list<const char*> members; // in the order they are set
};

// Indexed by kvEventKind.
const std::array<KindInfo, kvEventKindCount> kKinds { {
    { "game_start", { "start_time" } },
    { "levels_info", { "level", "start", "end", "flag", "runtime", "stp" } },
    { "items_info", { "id", "num", "usetype", "level", "scene", "time" } },
    { "coins_info", { "id", "num", "time" } },
    { "share_info", { "id", "level", "scene", "time" } },
    { "hero_info", { "id", "level", "state", "time" } },
} };

sk::RefPtr<kvDataVector>& instance()
{
    static sk::RefPtr<kvDataVector> store;
    return store;
}

// Looked up on every access, not remembered. Lists saved in one mode are under other keys than
// those of the other mode, so a switch of the flag makes the next reload look elsewhere.
bool encodedMode()
{
    return kvAnalysis::sharedkvAnalysis()->getKvFlag();
}

} // namespace

const char* kvEventKindName(kvEventKind kind)
{
    return kKinds[static_cast<size_t>(kind)].name;
}

kvDataVector* kvDataVector::sharedkvDataVector()
{
    if (!instance()) instance() = create();
    return instance().get();
}

void kvDataVector::purgekvDataVector()
{
    instance() = nullptr;
}

sk::RefPtr<kvDataVector> kvDataVector::create()
{
    auto store = sk::makeRef<kvDataVector>();
    return store->init() ? store : nullptr;
}

// Loading here lets an upload made before the first push carry the events of earlier runs.
kvDataVector::kvDataVector()
{
    for (size_t k = 0; k < kvEventKindCount; ++k)
        reload(static_cast<kvEventKind>(k));
}

void kvDataVector::savedataToLocal(const std::string& key, std::string value)
{
    if (encodedMode()) {
        // In this mode both the key and the text are transformed, and loadDataFromLocal() must
        // undo exactly these steps.
        saveDataByKeyValue(md5(key), simple_encode(std::move(value)));
        return;
    }
    auto& store = sk::UserDefault::shared();
    store.setStringForKey(key, value);
    // Flushed at once so that an event just recorded is not lost if the process is killed.
    store.flush();
}

std::string kvDataVector::loadDataFromLocal(const std::string& key)
{
    if (encodedMode()) return simple_decode(loadDataByKey(md5(key)));
    return sk::UserDefault::shared().getStringForKey(key);
}

std::string kvDataVector::kvToEncode(const std::string& text)
{
    return kvEncodeValue(encodedMode(), text);
}

std::string kvDataVector::kvMD5Encode(const std::string& name)
{
    return kvEncodeName(encodedMode(), name);
}

void kvDataVector::push_vector_game_start(const std::string& start_time)
{
    push(kvEventKind::GameStart, { start_time });
}

void kvDataVector::push_vector_levels_info(const std::string& start, const std::string& end,
    const std::string& flag, const std::string& level, const std::string& runtime)
{
    // The launch time links a level run to its game start; it is "0" until gameLanched() has set
    // it.
    const std::string stp = std::to_string(kvAnalysis::sharedkvAnalysis()->getLaunchTime());
    // The order differs from the parameters: level comes first, to match the member table.
    push(kvEventKind::LevelsInfo, { level, start, end, flag, runtime, stp });
}

void kvDataVector::push_vector_items_info(const std::string& id, const std::string& num,
    const std::string& usetype, const std::string& level, const std::string& scene, const std::string& time)
{
    push(kvEventKind::ItemsInfo, { id, num, usetype, level, scene, time });
}

void kvDataVector::push_vector_coins_info(
    const std::string& id, const std::string& num, const std::string& time)
{
    push(kvEventKind::CoinsInfo, { id, num, time });
}

void kvDataVector::push_vector_share_info(
    const std::string& id, const std::string& level, const std::string& scene, const std::string& time)
{
    push(kvEventKind::ShareInfo, { id, level, scene, time });
}

void kvDataVector::push_vector_hero_info(
    const std::string& id, const std::string& level, const std::string& state, const std::string& time)
{
    push(kvEventKind::HeroInfo, { id, level, state, time });
}

// Counts from the start of the store's life, not from the current front. With 3 events already
// removed and 2 in the list, the mark is 5.
kvUploadMark kvDataVector::markUpload() const
{
    kvUploadMark mark {};
    for (size_t k = 0; k < kvEventKindCount; ++k)
        mark[k] = removed_[k] + lists_[k].size();
    return mark;
}

void kvDataVector::removeUploaded(const kvUploadMark& carried)
{
    for (size_t k = 0; k < kvEventKindCount; ++k) {
        Json::Value& list = lists_[k];
        // Subtracting what is already gone makes overlapping uploads work. With mark 5 and 3
        // removed, 2 are confirmed; a second answer with mark 5 then finds 5 removed and confirms
        // 0, so newer events stay.
        const uint64_t confirmed = carried[k] > removed_[k] ? carried[k] - removed_[k] : 0;
        // An empty list goes on even with nothing confirmed, so that its stored text becomes "".
        if (confirmed == 0 && !list.empty()) continue;
        removed_[k] += confirmed;
        // Capped because a reload may have left fewer events than the mark counted.
        const auto drop = static_cast<Json::ArrayIndex>(std::min<uint64_t>(confirmed, list.size()));
        // Starts as null and becomes an array only on the first append, so a fully confirmed list
        // ends up null and is left out of uploads.
        Json::Value kept;
        for (Json::ArrayIndex i = drop; i < list.size(); ++i)
            kept.append(list[i]);
        list = kept;
        savedataToLocal(kKinds[k].name, list.isNull() ? "" : writeCompactJson(list));
    }
}

void kvDataVector::reload(kvEventKind kind)
{
    // Only an array is a list; anything else stored under the key counts as damaged.
    Json::Value stored = parseJson(loadDataFromLocal(kvEventKindName(kind)));
    lists_[index(kind)] = stored.isArray() ? stored : Json::Value();
}

void kvDataVector::push(kvEventKind kind, const std::vector<std::string>& values)
{
    // Storage is the authority: another instance over the same storage may have added events since
    // the last read.
    reload(kind);
    const KindInfo& info = kKinds[index(kind)];
    Json::Value event(Json::objectValue);
    size_t i = 0;
    // Pairs names and values by position without a length check, so the caller must pass at least
    // one value per member. For hero_info the third value always goes under "state".
    for (const char* member : info.members)
        event[kvMD5Encode(member)] = kvToEncode(values[i++]);
    Json::Value& list = lists_[index(kind)];
    // Appending to a null value turns it into an array, so the first event needs no special case.
    list.append(event);
    const std::string text = writeCompactJson(list);
    if (kind == kvEventKind::LevelsInfo) sk::log("the level info is : %s", text.c_str());
    savedataToLocal(info.name, text);
}
