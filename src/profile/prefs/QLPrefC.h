#pragma once

/// Records and lists of records kept as JSON text under one key; see JsonHelper for what a record needs. Of each there
/// is a "Clean" kind, which loads when its value is first asked for, and a "Dirty" one, which loads at once.

#include <memory>

#include "foundation/debug/TypeName.h"
#include "foundation/events/EventList.h"
#include "foundation/text/JsonHelper.h"
#include "profile/prefs/QLPref.h"

/// What the two have in common. They are equal when they hold the very same object.
template <class Data>
class QLJsonPref : public QLPref {
public:
    using QLPref::QLPref;

    const std::shared_ptr<Data>& Value() {
        if (firstGet) SetUpPref();
        return data;
    }
    /// Saves, unless it holds this very object already.
    void SetValue(std::shared_ptr<Data> value) {
        if (value == data && !firstGet) return;
        Hold(std::move(value));
        SaveData();
    }
    /// Loads now. Text that does not parse is logged, and leaves the default.
    void SetUpPref() {
        std::shared_ptr<Data> loaded = data;
        try {
            if (const std::string text = Preferences::GetString(key); !text.empty()) loaded = Parse(text);
        } catch (const std::exception& error) {
            Log::Warning("SetUpPref:\"{0}\" of type {1} caught exception:\n{2}", key, FullTypeName(typeid(Data)),
                         error.what());
        }
        Hold(std::move(loaded));
    }

    friend bool operator==(QLJsonPref& a, QLJsonPref& b) { return a.Value() == b.Value(); }

protected:
    virtual std::shared_ptr<Data> Parse(const std::string& text) const = 0;
    virtual void Hold(std::shared_ptr<Data> value) {
        data = std::move(value);
        firstGet = false;
    }

    std::shared_ptr<Data> data;

private:
    bool firstGet = true;
};

template <class T>
class QLPrefC : public QLJsonPref<T> {
public:
    explicit QLPrefC(std::string prefKey, std::shared_ptr<T> defaultValue = nullptr)
        : QLJsonPref<T>(std::move(prefKey)) {
        Log::Info("QLPrefC:{}\n", this->key);
        this->data = std::move(defaultValue);
    }

    void SaveData() override {
        Log::Info("QLPrefC SaveData:{}", this->key);
        Preferences::SetString(this->key, this->Value() ? this->data->ToJson().Dump() : "");
    }

private:
    std::shared_ptr<T> Parse(const std::string& text) const override {
        return std::make_shared<T>(T::FromJson(Json::Parse(text)));
    }
};

template <class T>
class QLPrefList : public QLJsonPref<EventList<T>> {
public:
    /// With `savesChanges`, the list is saved whenever it tells of a change.
    QLPrefList(std::string prefKey, bool savesChanges)
        : QLJsonPref<EventList<T>>(std::move(prefKey)), autosave(savesChanges) {}

    void SaveData() override { Preferences::SetString(this->key, JsonHelper::ToJsonBatch(*this->Value())); }

private:
    using SharedList = std::shared_ptr<EventList<T>>;

    SharedList Parse(const std::string& text) const override {
        return std::make_shared<EventList<T>>(EventList<T>{JsonHelper::FromJsonBatch<T>(text)});
    }
    void Hold(SharedList list) override {
        if (this->data) this->data->OnChangeEvent.Disconnect(this);
        QLJsonPref<EventList<T>>::Hold(list ? list : std::make_shared<EventList<T>>());
        AddAutoSave();
    }
    void AddAutoSave() {
        if (autosave) this->data->OnChangeEvent.Connect(this, &QLPrefList::SaveData);
    }

    bool autosave;
};

template <class Pref>
class LoadedAtOnce : public Pref {
public:
    template <class... Args>
    explicit LoadedAtOnce(Args&&... args) : Pref(std::forward<Args>(args)...) {
        this->SetUpPref();
    }
};

template <class T>
using QLPrefCClean = QLPrefC<T>;
template <class T>
using QLPrefCDirty = LoadedAtOnce<QLPrefC<T>>;
template <class T>
using QLPrefListClean = QLPrefList<T>;
template <class T>
using QLPrefListDirty = LoadedAtOnce<QLPrefList<T>>;
