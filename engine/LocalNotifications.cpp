/*
 * Keeps notifications as records in memory and mirrors them to a text file. Send and the two
 * cancel calls change one shared list and then rewrite the whole file, while the queries only
 * filter that list by the device clock. A non-empty path given to SetStorePath replaces the list
 * with what the file holds, so it belongs before the first Send. Channels are not written to the
 * file, so they have to be registered in each run before Send accepts their notifications.
 */
#include "engine/LocalNotifications.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Starts with '#', which is what makes Read skip it as a comment.
constexpr const char* kHeader = "# Pending notifications of InkBlade (kept by the local notification stand-in)";

struct NotificationState {
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> notifications;
    std::string path;
    bool writeFailed = false;  // said once, until a write succeeds again
};

NotificationState& State() { return Engine::Get().Module<NotificationState>(); }

// At exactly the fire time a notification already counts as shown. The state is worked out from
// the clock at each query, so nothing has to be updated as time passes.
bool Due(const LocalNotification& n) { return n.fireTime <= Device::Now(); }

// One line per value: a line break in a text would end the value early.
std::string Escape(const std::string& v) {
    std::string out;
    for (char c : v) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

// Takes both characters of an escape in one step, so a doubled backslash followed by n comes back
// as a backslash and an n, not as a line break. A lone backslash at the end is kept.
std::string Unescape(const std::string& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            char n = v[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

void Write() {
    auto& s = State();
    if (s.path.empty()) return;
    std::ostringstream text;
    text << kHeader << "\n";
    // The title has to come first in a block, because Read starts a new notification at that key.
    for (auto& n : s.notifications)
        text << "\ntitle=" << Escape(n.title) << "\ntext=" << Escape(n.text) << "\nfire=" << n.fireTime.ToString()
             << "\nchannel=" << Escape(n.channel) << "\n";
    // Written aside and moved into place, so a crash leaves the old file or the new one.
    std::string tmp = s.path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = f != nullptr;
    if (ok) {
        std::string body = text.str();
        ok = std::fwrite(body.data(), 1, body.size(), f) == body.size();
        // fclose stands first so that the file is closed even after a short write. It can fail
        // too, when the last buffered bytes do not reach the disk.
        ok = std::fclose(f) == 0 && ok;
    }
    if (ok) ok = std::rename(tmp.c_str(), s.path.c_str()) == 0;
    if (ok) s.writeFailed = false;
    if (!ok && !s.writeFailed) {
        s.writeFailed = true;
        Log::Warning("Notification stand-in: could not write " + s.path + " (" + std::strerror(errno) +
                     "); notifications are kept until the game ends");
    }
    // Clears away a partly written temporary file; the result is ignored, as there may be none.
    if (!ok) std::remove(tmp.c_str());
}

void Read() {
    auto& s = State();
    s.notifications.clear();
    std::ifstream in(s.path, std::ios::binary);
    if (!in) return;  // nothing pending yet
    // Filled apart from the shared list, so one damaged line leaves that list empty instead of
    // half filled.
    std::vector<LocalNotification> read;
    std::string line;
    bool damaged = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        // Only the first '=' splits the line: "title=a=b" gives the value "a=b". Without one, the
        // whole line becomes the key.
        std::string key = line.substr(0, eq), value = eq == std::string::npos ? "" : Unescape(line.substr(eq + 1));
        if (key == "title") {
            read.emplace_back();
            read.back().title = value;
        } else if (read.empty() || eq == std::string::npos) {
            // Reached by a field that comes before the first title, and by a line other than a
            // title that has no '='.
            damaged = true;
        } else if (key == "text") {
            read.back().text = value;
        } else if (key == "channel") {
            read.back().channel = value;
        } else if (key == "fire") {
            if (auto t = LocalDateTime::Parse(value)) read.back().fireTime = *t;
            else damaged = true;
        } else {
            damaged = true;
        }
    }
    if (damaged) {
        // The file itself stays as it is until the next Write replaces it.
        Log::Warning("Notification stand-in: " + s.path + " is damaged; its notifications are dropped");
        return;
    }
    s.notifications = std::move(read);
}

}  // namespace

// Ids stay unique: registering a known id again overwrites the stored channel in its place.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto& c = State().channels;
    auto it = std::find_if(c.begin(), c.end(), [&](auto& e) { return e.id == channel.id; });
    if (it != c.end()) *it = channel;
    else c.push_back(channel);
}

std::optional<NotificationChannel> LocalNotifications::FindChannel(const std::string& id) {
    for (auto& c : State().channels)
        if (c.id == id) return c;
    return std::nullopt;
}

// True means accepted, not saved: the result of Write is not passed on. A fire time in the past is
// accepted as well and counts as shown at once.
bool LocalNotifications::Send(const LocalNotification& notification) {
    if (!FindChannel(notification.channel)) {
        Log::Warning("Notification stand-in: no channel '" + notification.channel + "'; notification dropped");
        return false;
    }
    State().notifications.push_back(notification);
    Log::Service("Notification stand-in: \"" + notification.title + "\" / \"" + notification.text + "\" at " +
              notification.fireTime.ToString() + " on " + notification.channel);
    Write();
    return true;
}

void LocalNotifications::CancelAllScheduled() {
    auto& n = State().notifications;
    n.erase(std::remove_if(n.begin(), n.end(), [](auto& e) { return !Due(e); }), n.end());
    Write();
}

void LocalNotifications::CancelAllShown() {
    auto& n = State().notifications;
    n.erase(std::remove_if(n.begin(), n.end(), [](auto& e) { return Due(e); }), n.end());
    Write();
}

std::vector<LocalNotification> LocalNotifications::Scheduled() {
    std::vector<LocalNotification> out;
    for (auto& n : State().notifications)
        if (!Due(n)) out.push_back(n);
    return out;
}

std::vector<LocalNotification> LocalNotifications::Shown() {
    std::vector<LocalNotification> out;
    for (auto& n : State().notifications)
        if (Due(n)) out.push_back(n);
    return out;
}

// The new path gets its own write warning, hence the reset. An empty path leaves the list in
// memory alone.
void LocalNotifications::SetStorePath(std::string path) {
    State().path = std::move(path);
    State().writeFailed = false;
    if (!State().path.empty()) Read();
}

const std::string& LocalNotifications::StorePath() { return State().path; }

std::string LocalNotifications::DefaultStorePath() {
    char* folder = SDL_GetPrefPath("inkblade", "InkBlade");
    if (!folder) {
        Log::Warning(std::string("Notification stand-in: no user data folder (") + SDL_GetError() +
                     "); notifications are kept until the game ends");
        return "";
    }
    // SDL ends the folder with a separator, so the name can follow directly. The text is copied
    // before SDL_free releases the buffer.
    std::string path = std::string(folder) + "reminder.txt";
    SDL_free(folder);
    return path;
}

}  // namespace engine
