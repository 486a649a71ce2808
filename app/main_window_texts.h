// The texts of the main window's message boxes. A "\n" is a line break.
#pragma once

#include <QString>

namespace mernix::texts {

inline const QString kHelpCaption = QStringLiteral("Помощь");
inline const QString kHelpText = QStringLiteral(
    "Необходимо ввести величину, которую хотите конвертировать,\n"
    "в поле выделеное для этого и нажмите Enter");

inline const QString kAboutCaption = QStringLiteral("Информация");
inline const QString kAboutText = QStringLiteral(
    "Программа предназначена для конвертации различных величин.\n"
    "Распространяется свободно. Используйте программу\n"
    "и не забывайте проверять :))\n\n\n"
    "Если программа вам пригодилась, поддержите её авторов:\n"
    "расскажите о ней друзьям и присылайте свои замечания.");

inline const QString kAuthorCaption = QStringLiteral("Автор");
inline const QString kAuthorText = QStringLiteral(
    "Вопросы и предложения присылайте по адресам:\n"
    "mernix@example.org\n"
    "support@mernix.example.org\n"
    "Команда Мерникс");

inline const QString kVersionCaption = QStringLiteral("Информация");
inline const QString kVersionText = QStringLiteral(
    "     Внесенные изменения в программу.\n"
    "В данной версии программы было исправлено:\n"
    "1. Цветовая палитра программы подбирается\n"
    "   из ныне стоящего оформления Windows;\n"
    "2. Исправлены найденные грамматические ошибки;\n"
    "3. Программа перестала зависеть от количества\n"
    "   точек на дюйм;\n"
    "4. Добавлена возможность горячих клавиш;\n"
    "5. Добавлена функция настройки числового\n"
    "   формата.");

inline const QString kExitCaption = QStringLiteral("Confirm");
inline const QString kExitQuestion = QStringLiteral("Сохранить конвертацию перед выходом?");

// The headings of the historic panel's two columns (Label2, Label3).
inline const QString kOldRussianHeading = QStringLiteral("Старорусская");
inline const QString kOldEuropeanHeading = QStringLiteral("Староевропейская");

inline const QString kSaveFilterDescription = QStringLiteral("Текстовые файлы (*txt)");
inline const QString kSaveFilterPattern = QStringLiteral("*.txt");

}  // namespace mernix::texts
