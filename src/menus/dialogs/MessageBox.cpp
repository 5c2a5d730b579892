/*
 * Runs a queue of modal dialogs. Show appends a request, FrameStep brings up the next one when
 * nothing is on show, and a button click goes through FinishMsgBoxDialog, which answers the
 * callback and moves on. The optional currentMessage is the sign that a dialog is open. A box that
 * lacks one of its main widgets opens nothing and answers callbacks at once.
 */
#include "menus/dialogs/MessageBox.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"

void MessageBox::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("MessageBox");
    auto& box = layout.Root().Add<MessageBox>();
    layout.Bind(box.panel, "panel");
    layout.Bind(box.title, "Ribbon/Label");
    layout.Bind(box.description, "description");
    layout.Bind(box.noBtn, "noBtn");
    layout.Bind(box.yesBtn, "yesBtn");
    layout.Bind(box.okayBtn, "okayBtn");
    layout.Bind(box.yesAdBtn, "yesAdBtn");
    layout.Bind(box.exitBtn, "exitBtn");
    layout.Bind(box.token, "token");
}

void MessageBox::CreationStep() {
    // The newest box wins: an older one is destroyed, and the requests still in its queue go with
    // it.
    if (instance && instance != this) instance->Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
}

void MessageBox::StartStep() {
    if (!CanMsgBoxShow()) return;
    yesBtn->onClick.Connect(this, &MessageBox::YesOnClick);
    yesAdBtn->onClick.Connect(this, &MessageBox::YesOnClick);
    noBtn->onClick.Connect(this, &MessageBox::NoOnClick);
    exitBtn->onClick.Connect(this, &MessageBox::NoOnClick);
    okayBtn->onClick.Connect(this, &MessageBox::OkayOnClick);
}

void MessageBox::FrameStep() {
    if (!currentMessage) ShowNext();
}

void MessageBox::Show(const std::string& title, const std::string& description, MsgBoxType type,
                      MessageBoxHandler callbackHandle) {
    if (!instance) return;
    if (instance->CanMsgBoxShow()) {
        instance->messageBoxQueue.push_back({Strings::ToUpper(title), description, type, std::move(callbackHandle)});
    } else if (callbackHandle) {
        // The caller still gets an agreeing answer, before Show returns, so it isn't left waiting
        // for a box that cannot open.
        callbackHandle(type == MsgBoxType::Okay ? MsgBoxResponse::Okay : MsgBoxResponse::Yes);
    }
}

bool MessageBox::IsShowingDialog() {
    return instance && instance->currentMessage;
}

void MessageBox::DisableBox(bool) {
    if (!instance) return;
    instance->currentMessage.reset();
    if (instance->panel) instance->panel->SetActive(false);
}

bool MessageBox::CanMsgBoxShow() const {
    const std::pair<const void*, std::string_view> widgets[] = {
        {panel, "Panel"}, {title, "Title"},   {description, "Description"},
        {noBtn, "NoBtn"}, {yesBtn, "YesBtn"}, {okayBtn, "OkayBtn"}};
    for (const auto& [widget, name] : widgets) {
        if (widget) continue;
        Log::Warning("MsgBox: {} is null", name);
        return false;
    }
    return true;
}

void MessageBox::ShowNext() {
    // Closing first means that an empty queue leaves the panel hidden.
    DisableBox();
    if (messageBoxQueue.empty()) return;
    MsgBoxMessage message = std::move(messageBoxQueue.front());
    messageBoxQueue.pop_front();
    ShowMsgDialog(std::move(message));
}

void MessageBox::ShowMsgDialog(MsgBoxMessage message) {
    if (!CanMsgBoxShow()) return;
    const MsgBoxType type = message.msgType;
    title->text = message.title;
    description->text = message.message;
    currentMessage = std::move(message);

    // YesNoAd swaps the plain yes and no buttons for the advert and exit buttons, which give the
    // same two answers. VideoLoading shows no button at all, so it stays until code closes it, for
    // instance with DisableBox.
    okayBtn->SetActive(type == MsgBoxType::Okay || type == MsgBoxType::OkayToken);
    yesBtn->SetActive(type == MsgBoxType::YesNo);
    noBtn->SetActive(type == MsgBoxType::YesNo);
    yesAdBtn->SetActive(type == MsgBoxType::YesNoAd);
    exitBtn->SetActive(type == MsgBoxType::YesNoAd);
    token->SetActive(type == MsgBoxType::OkayToken);
    panel->SetActive(true);
    if (type == MsgBoxType::OkayToken) GameAudioController::PlayPickupLetter();
}

void MessageBox::FinishMsgBoxDialog(MsgBoxResponse response) {
    // A click that arrives when no dialog is open answers nothing.
    if (!currentMessage) return;
    // Taken out first, because the callback may drop the message that holds it.
    if (const MessageBoxHandler callback = std::exchange(currentMessage->callBack, {})) callback(response);
    // A Show call inside the callback only queues. With B waiting and C requested from A's
    // callback, B comes up next and then C.
    ShowNext();
}
