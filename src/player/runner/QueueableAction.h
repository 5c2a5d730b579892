#pragma once

/// An input that came a moment too early, kept so that it can still take effect.
struct QueueableAction {
    enum class QueueableActionType { JUMP };

    QueueableActionType Type = QueueableActionType::JUMP;
    /// In game time.
    float TimeOfArrival = 0;
};
