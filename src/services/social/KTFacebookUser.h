#pragma once

#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

/// A signed-in player and their friends.
struct KTFacebookUser {
    using Photo = std::shared_ptr<const Texture>;

    struct Friend {
        std::string name, id;
        Photo photo;
    };

    static inline std::map<std::string, Photo> FriendImages;

    std::string ID, FirstName, LastName;
    Photo photo;
    std::string myFriends, myFriendsID;
    std::vector<Friend> Friends;

    /// There is no sign-in to ask.
    void GetUsersFriends() {}
    void GetFriendsProfilePics() {}
    void DebugFriendsList() const {
        Log::Info("KTFacebook: Friends = {}", myFriends);
        Log::Info("KTFacebook: Friends IDs = {}", myFriendsID);
    }
};

/// A row for the end of a run, with one friend's result.
class FB_MenuDeath : public Component {
public:
    Handle<Text> Name, Score;
    Handle<Image> Photo;

    void AssignInformation(const std::string& name, const std::string& score, KTFacebookUser::Photo photo) const {
        Name->text = name;
        Score->text = score;
        Photo->sprite = std::move(photo);
    }
};

namespace FacebookTextValues {
constexpr const char* Failed = "Failed";
constexpr const char* FailedToPost = "Failed To Post";
}  // namespace FacebookTextValues
