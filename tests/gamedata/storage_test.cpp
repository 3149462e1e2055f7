/*
 * Checks how a record lies on disk: one Base64 line with the initialisation vector and one with
 * the AES-192-CBC text. The constructor saves an account with 77 diamonds. Tests then change the
 * file or the value in memory and load again, so 77 means that the file was read and another
 * number that memory was left alone.
 */
#include "gamedata/records/storage.h"

#include <cstdlib>
#include <fstream>

#include "account_fixture.h"
#include "foundation/constants.h"
#include "gamedata/records/game_record.h"
#include "gamedata/records/security_util.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using ::testing::ThrowsMessage;

class StorageTest : public AccountTest {
protected:
    StorageTest() {
        account.diamond = 77;
        Storage::SaveGameAsJsonToFile();
    }

    static void Overwrite(const std::string& envelope) {
        std::ofstream(GameFile(), std::ios::binary) << envelope;
    }

    /// Runs `openssl enc` on the game record's second line, with the vector of its first.
    static std::string OpensslEnc(std::string_view options, std::string_view key, std::string_view input) {
        // The result goes to a file beside the record, since std::system returns only a status.
        // The characters of the key serve directly as its bytes, written out in hex for -K, so 24
        // of them make up the 192 bits.
        const fs::path output = GameFile().replace_filename("openssl.out");
        const std::string command = fmt::format(
            "cd '{}' && {} | openssl enc -aes-192-cbc -a -A {} -K {:02x} "
            "-iv $(head -n 1 game.txt | base64 -d | od -An -v -tx1 | tr -d ' \\n') -out openssl.out",
            output.parent_path().string(), input, options, fmt::join(key, ""));
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadFile(output);
    }
};

TEST_F(StorageTest, ARecordOpensWithTheOpensslCommand) {
    const std::string first = ReadFile(GameFile());
    Storage::SaveGameAsJsonToFile();
    EXPECT_NE(ReadFile(GameFile()), first) << "every save takes a fresh vector";
    // Sixteen bytes take 22 Base64 characters and two equals signs, which fixes the length of the
    // first line.
    EXPECT_THAT(first, ::testing::MatchesRegex("[A-Za-z0-9+/]{22}==\n[A-Za-z0-9+/]+=*"));
    EXPECT_EQ(OpensslEnc("-d", Constants::SecurityKey(), "tail -n 1 game.txt"),
              ObjectToJson::GameDataHolderToJson());
}

TEST_F(StorageTest, ADamagedFileIsRefusedAndChangesNothing) {
    const std::string sound = ReadFile(GameFile());
    // The vector's 24 characters and its line break make 25.
    const std::string vector = sound.substr(0, 25);
    const std::string body = sound.substr(25);
    // One time in 256 a wrong key or a cut leaves valid padding, and the JSON reader refuses the text
    // instead.
    const std::string undecipherable = "another key|JSON";
    // The cuts are chosen by their length. 130 characters end inside a group of four, while 128
    // decode to 96 bytes, exactly six blocks, so nothing but the padding can give that cut away.
    // The 64 letters A replace three whole blocks near the start; the end keeps its valid padding,
    // and the damage shows up only as broken JSON.
    const struct {
        const char* what;
        std::string envelope;
        std::string complaint;
    } cases[] = {
        {"cut in the first line", sound.substr(0, 20), "second line"},
        {"cut after the first line", vector, undecipherable},
        {"cut inside a Base64 group", vector + body.substr(0, 130), "not Base64"},
        {"cut between blocks", vector + body.substr(0, 128), undecipherable},
        {"lines swapped", body + '\n' + vector, "16 bytes"},
        {"a stray character", vector + '!' + body.substr(1), "not Base64"},
        {"garbled", vector + std::string(64, 'A') + body.substr(64), "JSON"},
        {"another key", vector + OpensslEnc("-e", "AnotherKeyOfTheSameSiz==", "echo '{}'"), undecipherable},
    };
    account.diamond = 5;
    for (const auto& [what, envelope, complaint] : cases) {
        SCOPED_TRACE(what);
        Overwrite(envelope);
        EXPECT_THAT(Storage::LoadGameJsonFromFile, ThrowsMessage<RecordError>(::testing::ContainsRegex(
                                                       "^Could not load game.txt: .*(" + complaint + ")")));
        EXPECT_EQ(account.diamond, 5);
        // A refused file stays on disk as it was, so the failed load does not destroy it.
        EXPECT_EQ(ReadFile(GameFile()), envelope);
    }
}

TEST_F(StorageTest, HarmlessExtrasAreIgnored) {
    const std::string json = StoredText(GameFile());
    // Lines after the second are not read, and a byte order mark in front of the JSON is skipped.
    for (const std::string& envelope :
         {SecurityUtil::EncryptText(json) + "\nmore", SecurityUtil::EncryptText("\xEF\xBB\xBF" + json)}) {
        account.diamond = 0;
        Overwrite(envelope);
        EXPECT_TRUE(Storage::LoadGameJsonFromFile());
        EXPECT_EQ(account.diamond, 77);
    }
}

TEST_F(StorageTest, AMissingOrBlankRecordIsNoRecord) {
    account.diamond = 5;
    // Enciphered empty text, an empty file and bare white space all count as no record: the load
    // returns false and does not throw.
    for (const std::string& blank :
         {SecurityUtil::EncryptText(""), std::string(), std::string(" \n\n \r\n")}) {
        Overwrite(blank);
        EXPECT_FALSE(Storage::LoadGameJsonFromFile());
        EXPECT_EQ(account.diamond, 5);
    }
    Storage::ClearGameJsonFile();
    // Clearing a second time shows that a file which is already gone is no error.
    Storage::ClearGameJsonFile();
    EXPECT_FALSE(fs::exists(GameFile()));
    EXPECT_FALSE(Storage::LoadGameJsonFromFile());
}

TEST_F(StorageTest, AFullDiskLeavesTheOldRecordWhole) {
    account.diamond = 5;
    {
        const FullDisk full;
        EXPECT_FALSE(Storage::SaveGameAsJsonToFile());
    }
    ExpectFailedSave("game.txt");
    EXPECT_TRUE(Storage::LoadGameJsonFromFile());
    EXPECT_EQ(account.diamond, 77);
    // The folder holds the record and nothing else, so the failed save has cleaned up after
    // itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(GameFile().parent_path()), {}), 1)
        << "no draft is left behind";
}

TEST_F(StorageTest, AUserIdCannotChooseThePath) {
    // Slashes and dots are percent-encoded, so the id becomes one folder name under SaveDir and
    // cannot climb out of it. The load finds nothing because the constructor saved for a different
    // user.
    GlobalDataHolder::GetInstance().UserId = "TAP/../x";
    EXPECT_FALSE(Storage::LoadGameJsonFromFile()) << "each user has records of their own";
    EXPECT_TRUE(Storage::SaveGameAsJsonToFile());
    EXPECT_TRUE(fs::exists(Constants::SaveDir() / "TAP%2F%2E%2E%2Fx" / "game.txt"));
}

}  // namespace
}  // namespace quorvane
