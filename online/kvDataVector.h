#pragma once
// The analytics event lists, one per kind, kept in the engine's plain key/value
// store so that events survive until an upload is confirmed. Every append re-reads
// the kind's stored list, appends, writes it back and flushes. How names, values and
// storage keys are encoded follows the uploader's kv flag (KvEncoding.h).

#include "engine/base/Ref.h"
#include "online/KestoIO.h"

#include <json/value.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Event kinds in the store's order; the names are also storage and upload keys.
enum class kvEventKind { GameStart, LevelsInfo, ItemsInfo, CoinsInfo, ShareInfo, HeroInfo };
inline constexpr size_t kvEventKindCount = 6;
const char* kvEventKindName(kvEventKind kind);

// How far each kind's list reached when an upload was built, counted from the
// first event the store held when it was built.
using kvUploadMark = std::array<uint64_t, kvEventKindCount>;

class kvDataVector : public sk::Ref, public KestoIO {
public:
    static kvDataVector* sharedkvDataVector();
    static void purgekvDataVector();
    // A separate instance over the same storage.
    static sk::RefPtr<kvDataVector> create();

    // Loads every list from storage.
    kvDataVector();
    virtual bool init() { return true; }

    // One list's text under its key, in the current mode; flushes.
    void savedataToLocal(const std::string& key, std::string value);
    std::string loadDataFromLocal(const std::string& key);
    // A member value / member name in the current mode.
    std::string kvToEncode(const std::string& text);
    std::string kvMD5Encode(const std::string& name);

    void push_vector_game_start(const std::string& start_time);
    void push_vector_levels_info(const std::string& start, const std::string& end, const std::string& flag,
        const std::string& level, const std::string& runtime);
    void push_vector_items_info(const std::string& id, const std::string& num, const std::string& usetype,
        const std::string& level, const std::string& scene, const std::string& time);
    void push_vector_coins_info(const std::string& id, const std::string& num, const std::string& time);
    void push_vector_share_info(
        const std::string& id, const std::string& level, const std::string& scene, const std::string& time);
    void push_vector_hero_info(
        const std::string& id, const std::string& level, const std::string& state, const std::string& time);

    // A copy of one kind's list: null when no event is pending.
    Json::Value getList(kvEventKind kind) const { return lists_[index(kind)]; }

    // What an upload built now carries.
    kvUploadMark markUpload() const;
    // The server confirmed an upload: drops the events it carried, keeps the ones
    // recorded after it was built, and writes every list back (empty lists as "").
    void removeUploaded(const kvUploadMark& carried);

private:
    static size_t index(kvEventKind kind) { return static_cast<size_t>(kind); }
    void reload(kvEventKind kind);
    void push(kvEventKind kind, const std::vector<std::string>& values);

    std::array<Json::Value, kvEventKindCount> lists_;
    // Events dropped from the front of each list by confirmed uploads of this run.
    kvUploadMark removed_ {};
};
