#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "net/records/player/PlayerModel.h"

namespace Corvane::Network::Service {

// Whether an action holds up the loading overlay while it waits for its answer.
enum class Overlay : std::uint8_t {
    On,
    Off,
    // The method's autoHandleLoading argument decides.
    Caller,
};

// What an action does while the offline mock is on.
enum class Offline : std::uint8_t {
    // It has no local answer and reaches the server also with the mock on.
    Sends,
    // It answers at once with an empty record (or the plain answer) and sends nothing.
    Empty,
    // It changes the stored player through the row's edit, stores it and answers.
    Edit,
    // Its method answers by itself: the local answer needs more than the request record holds.
    Own,
};

// What every row of an action table says, whatever its record types: the name of the facade
// method that makes the request, the family and action literal of its path, the overlay, the
// offline behaviour and whether the development server's gate applies. A table lists its rows
// through this view so that they can be read and checked one by one.
struct ActionRow {
    std::string_view Method;
    std::string_view Family;
    std::string_view Path;
    Service::Overlay Loading = Overlay::On;
    Service::Offline Local = Offline::Sends;
    // Refused, also on the offline copy, unless the configuration names the development server.
    bool Developer = false;
    // The request is the argument text itself rather than a record.
    bool TextBody = false;
    // The answer is a record of its own rather than the plain envelope.
    bool AnswerRecord = false;
};

// One server action: the row, its request record (std::string for a text body), its answer record
// (void for the plain envelope) and, for an Offline::Edit row, how the stored player changes. The
// edit reads the arguments from the filled request, so the method and its offline answer never
// disagree about them.
template <class TRequest, class TAnswer = void>
struct ServiceAction : ActionRow {
    using Request = TRequest;
    using Answer = TAnswer;
    using Edit = void (*)(POCO::PlayerModel& player, const TRequest& request);

    // A row without an offline edit.
    constexpr ServiceAction(std::string_view method, std::string_view family, std::string_view path,
                            Service::Overlay loading = Overlay::On, Service::Offline local = Offline::Sends,
                            bool developer = false)
        : ActionRow{Row(method, family, path, loading, local, developer)} {
        // Evaluated while the table is built: an edit row without its edit does not compile.
        if (local == Offline::Edit) {
            throw "an Offline::Edit row names its edit";
        }
    }

    // A row that edits the offline copy.
    constexpr ServiceAction(std::string_view method, std::string_view family, std::string_view path,
                            Service::Overlay loading, Service::Offline local, Edit edit, bool developer = false)
        : ActionRow{Row(method, family, path, loading, local, developer)}, OfflineEdit(edit) {
        if (local != Offline::Edit) {
            throw "only an Offline::Edit row names an edit";
        }
    }

    Edit OfflineEdit = nullptr;

private:
    static constexpr ActionRow Row(std::string_view method, std::string_view family, std::string_view path,
                                   Service::Overlay loading, Service::Offline local, bool developer) {
        return ActionRow{method,
                         family,
                         path,
                         loading,
                         local,
                         developer,
                         std::is_same_v<TRequest, std::string>,
                         !std::is_void_v<TAnswer>};
    }
};

}  // namespace Corvane::Network::Service
