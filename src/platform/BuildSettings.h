#pragma once
// The settings of the build, from the commented file "BuildSettings.json" of the content folder: the edition, the
// debug and editor flags, the store's product ids, the links, and the statistics address (empty: nothing is sent
// anywhere). Missing keys keep the defaults below.
#include <string>

#include "engine/core/Fields.h"

class BuildSettings {
public:
    int platformType = 5;
    bool isDebug = false;
    // Runs as inside the editing tool (the data layer's editor switch): the publisher's answers come at once and
    // the cloud is a local folder.
    bool isEditor = false;
    std::string gameShortName = "zintel";
    std::string coinProductId = "com.zintel.varnik.resurrectioncoin10_0.99";
    std::string starterPackProductId = "com.zintel.varnik.novicepack_1.99";
    std::string communityLink;
    // The trailer that the title's trailer page plays (a web address or a shipped film's address; empty: none),
    // and the store page that its buttons open in the browser (empty: none).
    std::string trailerAddress;
    std::string storePageLink;
    std::string statisticsAddress;
    // The user that the local publisher service logs in, and where it keeps the cloud copies (empty: the folder
    // "LocalCloud" in the user folder).
    std::string localUser = "player1";
    std::string localCloudFolder;
    // The China edition's bridge: "host" calls the app that hosts the game, "offline" answers at once as for a
    // logged-in adult, "silent" answers nothing. The age and guest flag that the local host's login answers with
    // (an empty age: unknown).
    std::string chinaBridge = "host";
    std::string localAge = "19";
    bool localGuest = false;
    // The session token that the offline bridge's login answers with.
    std::string offlineLoginToken = "0b1e7a53c4d2e8f6a1b3c5d7e9f0a2b4";

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = BuildSettings;
        f("platformType", &T::platformType)("isDebug", &T::isDebug)("isEditor", &T::isEditor);
        f("gameShortName", &T::gameShortName)("coinProductId", &T::coinProductId);
        f("starterPackProductId", &T::starterPackProductId)("communityLink", &T::communityLink);
        f("statisticsAddress", &T::statisticsAddress)("localUser", &T::localUser);
        f("localCloudFolder", &T::localCloudFolder)("trailerAddress", &T::trailerAddress);
        f("storePageLink", &T::storePageLink)("chinaBridge", &T::chinaBridge)("localAge", &T::localAge);
        f("localGuest", &T::localGuest)("offlineLoginToken", &T::offlineLoginToken);
    }

    // The settings, read from the content folder on first use.
    static BuildSettings& Current();
    // Reads the file again and sets the facade's edition and flags from it.
    static void Load();
    // Load, once per run: the start-up objects call it when they are created.
    static void LoadOnce();

    static constexpr const char* kFileName = "BuildSettings.json";
};
