// The same scripted play from the same seed ends in the same world: every transform and every
// stored value alike, bit for bit.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "content/GameContent.h"
#include "content/GameScene.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/ScriptedInput.h"
#include "tests/WorldTest.h"

namespace {

// Each byte is mixed into the running value, so the order of the Add calls counts as much as their
// content.
struct Hash {
    uint64_t value = 1469598103934665603ull;  // FNV-1a
    void Add(const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            value ^= static_cast<const unsigned char*>(data)[i];
            value *= 1099511628211ull;
        }
    }
    // The closing zero byte goes in too, which keeps neighbouring strings apart: "ab" then "c"
    // differs from "a" then "bc".
    void Add(const std::string& s) { Add(s.data(), s.size() + 1); }
    // Takes the bits, not the number, so even 0.0 and -0.0 count as different.
    void Add(float f) { Add(&f, sizeof f); }
};

// Parent first, then children in their order, so a changed sibling order alters the hash too.
// Local values are enough, as every ancestor below the root is included.
void AddTree(Hash& h, engine::Transform* t) {
    h.Add(t->gameObject()->name());
    h.Add(t->gameObject()->activeSelf() ? "on" : "off");
    for (engine::Vector3 v : {t->localPosition(), t->localScale()}) {
        h.Add(v.x);
        h.Add(v.y);
        h.Add(v.z);
    }
    engine::Quaternion q = t->localRotation();
    for (float f : {q.x, q.y, q.z, q.w}) h.Add(f);
    for (engine::Transform* c : t->children()) AddTree(h, c);
}

class DeterminismTest : public WorldTest {
protected:
    void TearDown() override {
        // The script is set on the shared input, so it is removed before the world is taken down.
        // The store file goes last.
        engine::Input::SetScript(nullptr);
        WorldTest::TearDown();
        std::filesystem::remove(storePath);
    }

    struct Outcome {
        uint64_t transforms = 0, store = 0;
        // Counts root objects only; their descendants are in the transform hash.
        size_t objects = 0;
    };

    // One play of the shipped hub script from a fresh world on an empty store file.
    Outcome Play() {
        options.seed = 5;
        options.log = false;
        engine::World::Reset(options);
        // Must come before Open: values left by the first play would give the second a different
        // start.
        std::filesystem::remove(storePath);
        EXPECT_TRUE(engine::PlayerPrefs::Open(storePath));
        engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
        const auto script = std::filesystem::path(__FILE__).parent_path() / "hub_play.input";
        auto input = engine::ScriptedInput::FromFile(script.string());
        EXPECT_TRUE(input.has_value());
        // The zeros returned here fail the test's check for more than 10 objects, so two plays
        // without a script cannot pass as equal.
        if (!input) return {};
        engine::Input::SetScript(std::make_shared<engine::ScriptedInput>(std::move(*input)));
        content::RegisterGameContent();
        EXPECT_TRUE(engine::Engine::Get().LoadScene(content::kGameScene));
        RunTo(660);

        Outcome out;
        Hash transforms;
        for (engine::Scene* scene : engine::Engine::Get().loadedScenes())
            for (engine::GameObject* root : engine::Engine::Get().RootObjects(scene)) {
                AddTree(transforms, root->transform());
                ++out.objects;
            }
        out.transforms = transforms.value;
        // Closed before hashing, since StoreHash reads the file through a connection of its own.
        engine::PlayerPrefs::Close();
        out.store = StoreHash();
        return out;
    }

    uint64_t StoreHash() const {
        Hash h;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(storePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* rows = nullptr;
        // Sorted by key, so the hash does not depend on the order in which rows were written.
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &rows, nullptr), SQLITE_OK);
        int count = 0;
        while (rows && sqlite3_step(rows) == SQLITE_ROW) {
            for (int col = 0; col < 3; ++col) {
                // The text belongs to the statement and lasts only until the next step, so it is
                // copied at once. A database null gets its own marker, distinct from an empty
                // string.
                const unsigned char* text = sqlite3_column_text(rows, col);
                h.Add(text ? std::string(reinterpret_cast<const char*>(text)) : std::string("<null>"));
            }
            ++count;
        }
        // Two empty stores would hash alike and prove nothing.
        EXPECT_GT(count, 0);
        // The statement has to be finalized first, or sqlite3_close refuses to close the
        // connection.
        sqlite3_finalize(rows);
        sqlite3_close(db);
        return h.value;
    }

    // The process id keeps test processes running side by side off each other's file.
    std::string storePath = (std::filesystem::temp_directory_path() /
                             ("inkblade-determinism-" + std::to_string(::getpid()) + ".db")).string();
};

TEST_F(DeterminismTest, TheSameScriptedPlayTwiceEndsInTheSameWorld) {
    Outcome first = Play();
    Outcome second = Play();
    EXPECT_GT(first.objects, 10u);
    EXPECT_EQ(first.objects, second.objects);
    EXPECT_EQ(first.transforms, second.transforms);
    EXPECT_EQ(first.store, second.store);
}

}  // namespace
