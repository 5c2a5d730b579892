#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

class Button;
class Image;
class Text;

enum class MsgBoxType { Okay, YesNo, YesNoAd, VideoLoading, OkayToken };
enum class MsgBoxResponse { Yes, No, Okay };

using MessageBoxHandler = std::function<void(MsgBoxResponse)>;

/// The game's one modal dialog. Requests are queued and shown one at a time, so anything may ask at any moment:
/// `MessageBox::Show("Reward", "You've earned 3 Hoverboards!")`.
class MessageBox : public Component {
public:
    static inline Handle<MessageBox> instance;

    static void Assemble();

    /// Queues a dialog. Without a dialog component nothing happens and the callback is never called.
    static void Show(const std::string& title, const std::string& description, MsgBoxType type = MsgBoxType::Okay,
                     MessageBoxHandler callbackHandle = {});
    static bool IsShowingDialog();
    /// Drops the dialog on show without answering it; queued ones still follow.
    static void DisableBox(bool clearCurrentMessage = false);

    void YesOnClick() { FinishMsgBoxDialog(MsgBoxResponse::Yes); }
    void NoOnClick() { FinishMsgBoxDialog(MsgBoxResponse::No); }
    void OkayOnClick() { FinishMsgBoxDialog(MsgBoxResponse::Okay); }

private:
    struct MsgBoxMessage {
        std::string title;
        std::string message;
        MsgBoxType msgType = MsgBoxType::Okay;
        MessageBoxHandler callBack;
    };

    void CreationStep() override;
    void StartStep() override;
    void FrameStep() override;

    bool CanMsgBoxShow() const;
    void ShowNext();
    void ShowMsgDialog(MsgBoxMessage message);
    void FinishMsgBoxDialog(MsgBoxResponse response);

    std::deque<MsgBoxMessage> messageBoxQueue;
    std::optional<MsgBoxMessage> currentMessage;
    Handle<SceneObject> panel;
    Handle<Text> title, description;
    Handle<Button> noBtn, yesBtn, okayBtn, yesAdBtn, exitBtn;
    Handle<Image> token;
};
