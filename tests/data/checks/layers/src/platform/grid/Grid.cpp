// What grid links, and what that links in turn, is below it.
#include "platform/db/Dataset.h"
#include "platform/sys/IniFile.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Form.h"
