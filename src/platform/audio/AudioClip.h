#pragma once

#include <memory>
#include <string>

/// A baked sound; cheap to copy. The default one is none.
class AudioClip {
public:
    /// "sounds/<name>.wav". The same name gives the same clip; none, with an error logged, when it is missing.
    static AudioClip Load(const std::string& name);

    explicit operator bool() const { return m_Data != nullptr; }
    const std::string& Name() const;
    /// In seconds.
    float Length() const;
    bool operator==(const AudioClip&) const = default;

private:
    struct Data;

    std::shared_ptr<Data> m_Data;
};
