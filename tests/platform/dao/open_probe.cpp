// Opens a database from another process and prints the error number it got (0 when it opened).
// dao_open_probe <file> <password> [exclusive | shared | writing] [hold]
// "hold" keeps the file open until standard input ends; "writing" holds it inside an unfinished write.
#include <cstdio>
#include <string>

#include "platform/dao/dao.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string mode = argc > 3 ? argv[3] : "exclusive";
  const bool hold = mode == "writing" || (argc > 4 && std::string(argv[4]) == "hold");
  int number = 0;
  try {
    vb::dao::Database db =
        vb::dao::DBEngine::OpenDatabase(argv[1], mode == "exclusive", false, std::string(";pwd=") + argv[2]);
    if (mode == "writing") {
      db.BeginTrans();
      db.Execute("UPDATE Week1 SET Winner = 'held' WHERE [Row] = 1;");
    }
    std::printf("%d\n", number);
    std::fflush(stdout);
    if (hold)
      while (std::getchar() != EOF) {
      }
    if (mode == "writing") db.CommitTrans();
    db.Close();
    return 0;
  } catch (const vb::dao::DaoError& e) {
    number = e.Number;
  }
  std::printf("%d\n", number);
  return 0;
}
