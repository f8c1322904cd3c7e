/*
 * Sets up the course (venue) registry window by handing NamedRegistryForm its name, caption,
 * registry, item label and prompts.
 */
#include "main/frmCourceRegi.h"

#include "core/globals.h"
#include "platform/forms/TabOrder.h"

frmCourceRegi::frmCourceRegi()
    : NamedRegistryForm({"frmCourceRegi", "コース（会場）一覧", &courseRegistry, "コース（会場）",
                         "編集する「コース（会場）」を選択してください。",
                         "削除する「コース（会場）」を選択してください。", "コース（会場）："}) {
    // Focus starts on the close button, then moves to the list.
    forms::setTabOrder({&btnClose, &lstList, &btnAdd, &btnEdit, &btnDelete});
}
