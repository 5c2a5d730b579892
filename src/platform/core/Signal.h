#pragma once

#include <functional>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Handle.h"

/// An event with any number of handlers, called in the order they were connected. A subscription ends with its
/// subscriber. Handlers may connect and disconnect while it is raised; one that throws is logged and the rest still
/// run.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Connect(const Tracked* subscriber, Handler handler) { Add(subscriber->GetLife(), std::move(handler)); }
    template <class T, class Base, class... Parameters>
    void Connect(T* subscriber, void (Base::*method)(Parameters...)) {
        Add(subscriber->GetLife(), std::bind_front(method, subscriber));
    }
    /// For a handler that refers to nothing that can die before the signal.
    void ConnectForever(Handler handler) { Add(nullptr, std::move(handler)); }

    /// Ends every subscription of this subscriber.
    void Disconnect(const Tracked* subscriber) {
        std::erase_if(m_Slots, [life = subscriber->GetLife()](const auto& slot) { return slot->life == life; });
    }
    void DisconnectAll() { m_Slots.clear(); }
    bool HasHandlers() const {
        for (const auto& slot : m_Slots) {
            if (slot->IsLive()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const std::vector<std::weak_ptr<Slot>> slots(m_Slots.begin(), m_Slots.end());
        for (const auto& weak : slots) {
            if (const auto slot = weak.lock(); slot && slot->IsLive()) Guard([&] { slot->handler(args...); });
        }
    }

private:
    struct Slot {
        Tracked::Life life;
        Handler handler;

        bool IsLive() const { return !life || *life; }
    };

    void Add(Tracked::Life life, Handler handler) {
        std::erase_if(m_Slots, [](const auto& slot) { return !slot->IsLive(); });
        m_Slots.push_back(std::make_shared<Slot>(Slot{std::move(life), std::move(handler)}));
    }

    std::vector<std::shared_ptr<Slot>> m_Slots;
};
