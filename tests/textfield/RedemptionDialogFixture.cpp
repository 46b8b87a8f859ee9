/*
 * Runs the redemption flow against a local server and gives the tests its steps: set or hold the
 * answer, open the dialog, enter a code, wait, read the result. The request handler runs on a
 * server thread and shares the answer, the hold flag and the received bodies with the test under
 * one mutex. The managers are singletons, so the destructor purges them to keep state from
 * reaching the next test.
 */
#include "tests/textfield/RedemptionDialogFixture.h"

#include "engine/input/TextInput.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "online/RedemptionCodeDialogLayer.h"
#include "online/RedemptionCodeManager.h"
#include "online/kvAnalysis.h"
#include "online/kvDataVector.h"
#include "persistence/GameManager.h"
#include "persistence/UserDefaultEncrypt.h"
#include "ui/widgets/CursorTextField.h"

#include <chrono>

RedemptionDialogTest::RedemptionDialogTest()
{
    // One request per connection, so no idle connection is left open for the server to wait on at
    // shutdown.
    server_.server.set_keep_alive_max_count(1);
    server_.server.Post("/", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        // Waiting gives up the lock, so the test can still call answer() or releaseAnswers().
        // Status and body are read afterwards, which makes the latest answer() count.
        released_.wait(lock, [this] { return !held_; });
        received_.push_back(request.body);
        response.status = status_;
        response.set_content(body_, "application/json");
    });
    // ASSERT_TRUE returns from its function, which a constructor does not allow.
    EXPECT_TRUE(server_.start());
    harness_.launch();
    RedemptionCodeManager::sharedRedemptionCodeManager()->setSeverURL(serverUrl());
    harness_.show(sk::Layer::create());
}

RedemptionDialogTest::~RedemptionDialogTest()
{
    // A handler still waiting could block the server's shutdown. server_ is declared last and so
    // destroyed first, while the mutex and condition its handler uses still exist.
    releaseAnswers();
    harness_.exitApplication();
    RedemptionCodeManager::purgeRedemptionCodeManager();
    kvAnalysis::purgekvAnalysis();
    kvDataVector::purgekvDataVector();
    if (GameManager* profile = GameManager::sharedGameManager()) profile->purgeGameManager();
    UserDefaultEncrypt::purgeSharedUserDefault();
}

void RedemptionDialogTest::answer(int status, const std::string& body)
{
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = body;
}

void RedemptionDialogTest::holdAnswers()
{
    std::lock_guard lock(mutex_);
    held_ = true;
}

void RedemptionDialogTest::releaseAnswers()
{
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    released_.notify_all();
}

std::vector<std::string> RedemptionDialogTest::received()
{
    std::lock_guard lock(mutex_);
    return received_;
}

sk::TouchGroup* RedemptionDialogTest::openCodeDialog()
{
    RedemptionCodeManager::sharedRedemptionCodeManager()->showRedemptionCodeDialog();
    harness_.runFrames(1);
    const auto dialogs = open<RedemptionCodeDialogLayer>();
    return dialogs.size() == 1 ? dialogs.front() : nullptr;
}

void RedemptionDialogTest::enterCode(sk::TouchGroup* dialog, const std::string& code)
{
    const CursorTextField* field = static_cast<RedemptionCodeDialogLayer*>(dialog)->getCodeField();
    harness_.tap(field->convertToWorldSpaceAR({}));
    sk::TextInput::shared().insertText(code);
    tapButton(dialog, "Button_ok");
}

void RedemptionDialogTest::tapButton(sk::TouchGroup* dialog, const std::string& name)
{
    const sk::Widget* button = dialog->getWidgetByName(name);
    // A missing button ends just this method; the calling test goes on with the failure recorded.
    ASSERT_NE(button, nullptr) << name;
    harness_.tap(button->convertToWorldSpaceAR({}));
}

void RedemptionDialogTest::finishRequest()
{
    ASSERT_TRUE(sk::HttpClient::shared()->waitIdle(std::chrono::seconds(20)));
    // One frame delivers the completion; the closing animation takes 0.22 s.
    harness_.runSeconds(0.5f);
}

std::string RedemptionDialogTest::textOf(sk::TouchGroup* dialog)
{
    const auto* label = dynamic_cast<sk::Label*>(dialog->getWidgetByName("Label_content"));
    return label ? label->getStringValue() : "<no label>";
}

std::string RedemptionDialogTest::text(const char* key)
{
    return GameManager::sharedGameManager()->getString(key);
}

std::vector<int> RedemptionDialogTest::inventory()
{
    const GameManager* profile = GameManager::sharedGameManager();
    return { profile->getCoinCount(), profile->getItemInvincibleCount(), profile->getItemBoomCount() };
}
