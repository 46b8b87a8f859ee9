#pragma once
// The redemption flow as the player meets it: the dialogs installed as at start-up,
// the shipped English texts, HTTP completions delivered by the director's frames,
// and a server on 127.0.0.1 that answers every code with a canned answer.

#include "engine/ui/TouchGroup.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

class RedemptionDialogTest : public ::testing::Test {
protected:
    RedemptionDialogTest();
    ~RedemptionDialogTest() override;

    // The next answers of the server.
    void answer(int status, const std::string& body);
    // While held, the server keeps its answers back, so the request stays under way.
    void holdAnswers();
    void releaseAnswers();
    // Bodies the server received.
    std::vector<std::string> received();
    std::string serverUrl() const { return server_.url("/"); }

    // Opens the code dialog as the map's button does; the dialog, or null.
    sk::TouchGroup* openCodeDialog();
    // Taps the field, types `code` and taps the dialog's "Button_ok".
    void enterCode(sk::TouchGroup* dialog, const std::string& code);
    void tapButton(sk::TouchGroup* dialog, const std::string& name);
    // Waits for the request and delivers its completion, then lets closing dialogs go.
    void finishRequest();

    // The dialogs of type T over the running scene that still take touches.
    template <class T> std::vector<T*> open() const
    {
        std::vector<T*> found;
        for (const auto& child : harness_.runningScene()->getChildren()) {
            auto* dialog = dynamic_cast<T*>(child.get());
            if (dialog && dialog->isTouchEnabled()) found.push_back(dialog);
        }
        return found;
    }
    // The long text of a message dialog.
    static std::string textOf(sk::TouchGroup* dialog);
    static std::string text(const char* key);
    // Coins, invincible items, bomb items.
    static std::vector<int> inventory();

    GameHarness harness_;

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    int status_ = 200;
    std::string body_;
    std::vector<std::string> received_;
    sk::test::LocalHttpServer server_;
};
