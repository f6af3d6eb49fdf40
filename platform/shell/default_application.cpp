#include "platform/shell/default_application.h"

#include <cerrno>
#include <fcntl.h>
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vb {

namespace {

struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using Owned = std::unique_ptr<T, Unref>;

struct FreeText {
  void operator()(gchar* text) const { g_free(text); }
};
using OwnedText = std::unique_ptr<gchar, FreeText>;

// Enough of a file's start for the MIME database's magic and GIO's test for text.
constexpr std::size_t SniffedBytes = 4096;

class FileDescriptor {
public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

private:
  int fd_;
};

std::string TypeOfName(const std::string& file) {
  const OwnedText type(g_content_type_guess(file.c_str(), nullptr, 0, nullptr));
  return type ? type.get() : "";
}

// Only a regular file's bytes, opened without waiting on a FIFO or a device, and never more than the start.
std::string TypeOfBytes(const std::string& file) {
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st{};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  guchar bytes[SniffedBytes];
  ssize_t size;
  while ((size = ::read(fd.get(), bytes, sizeof bytes)) < 0 && errno == EINTR) {}
  if (size <= 0) return "";
  const OwnedText type(g_content_type_guess(nullptr, bytes, static_cast<gsize>(size), nullptr));
  return type ? type.get() : "";
}

using Programs = std::vector<Owned<GAppInfo>>;

// The type's default first, then every other program that takes it, each once.
Programs ProgramsFor(const std::string& type) {
  Programs programs;
  if (type.empty()) return programs;
  auto add = [&programs](GAppInfo* program) {
    for (const Owned<GAppInfo>& known : programs)
      if (g_app_info_equal(known.get(), program)) return g_object_unref(program);
    programs.emplace_back(program);
  };
  if (GAppInfo* byDefault = g_app_info_get_default_for_type(type.c_str(), FALSE)) add(byDefault);
  GList* all = g_app_info_get_all_for_type(type.c_str());
  for (GList* p = all; p; p = p->next) add(G_APP_INFO(p->data));
  g_list_free(all);
  return programs;
}

// An entry that asks to be started over D-Bus would be no process of ours; the Exec line that such an entry still
// carries starts the same program as our child. Null when the entry cannot be read again.
Owned<GDesktopAppInfo> StartedAsChild(GDesktopAppInfo* program) {
  if (!g_desktop_app_info_get_boolean(program, G_KEY_FILE_DESKTOP_KEY_DBUS_ACTIVATABLE))
    return Owned<GDesktopAppInfo>(G_DESKTOP_APP_INFO(g_object_ref(program)));
  const char* path = g_desktop_app_info_get_filename(program);
  GKeyFile* keys = g_key_file_new();
  GDesktopAppInfo* child = nullptr;
  if (path && g_key_file_load_from_file(keys, path, G_KEY_FILE_KEEP_TRANSLATIONS, nullptr)) {
    g_key_file_set_boolean(keys, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_DBUS_ACTIVATABLE, FALSE);
    child = g_desktop_app_info_new_from_keyfile(keys);
  }
  g_key_file_unref(keys);
  return Owned<GDesktopAppInfo>(child);
}

// In the child: its own process group, so that the terminal's Ctrl+C for us does not reach the user's viewer.
void OwnProcessGroup(gpointer) { ::setpgid(0, 0); }

void NoteStarted(GDesktopAppInfo*, GPid pid, gpointer started) { *static_cast<ProcessId*>(started) = pid; }

// The program's process, which GIO leaves unreaped for our watchers; 0 when it did not start.
ProcessId Launch(GDesktopAppInfo* program, const std::string& file) {
  const Owned<GFile> document(g_file_new_for_path(file.c_str()));
  const OwnedText uri(g_file_get_uri(document.get()));
  GList uris{uri.get(), nullptr, nullptr};
  const FileDescriptor input(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  const FileDescriptor output(::open("/dev/null", O_WRONLY | O_CLOEXEC));
  ProcessId started = 0;
  GError* error = nullptr;
  const gboolean launched = g_desktop_app_info_launch_uris_as_manager_with_fds(
      program, &uris, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, OwnProcessGroup, nullptr, NoteStarted, &started,
      input.get(), output.get(), output.get(), &error);
  if (error) g_error_free(error);
  if (!launched) return 0;
  AdoptChild(started);
  return started;
}

ProcessId StartFirstOf(const Programs& programs, const std::string& file) {
  for (const Owned<GAppInfo>& program : programs) {
    if (!G_IS_DESKTOP_APP_INFO(program.get())) continue;
    const Owned<GDesktopAppInfo> child = StartedAsChild(G_DESKTOP_APP_INFO(program.get()));
    if (!child) continue;
    if (const ProcessId started = Launch(child.get(), file)) return started;
  }
  return 0;
}

}  // namespace

ProcessId StartDefaultApplication(const std::string& file) {
  const std::string byName = TypeOfName(file);
  if (const ProcessId started = StartFirstOf(ProgramsFor(byName), file)) return started;
  const std::string byBytes = TypeOfBytes(file);
  return byBytes == byName ? 0 : StartFirstOf(ProgramsFor(byBytes), file);
}

}  // namespace vb
