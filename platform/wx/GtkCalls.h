// The few GTK and GLib calls the host makes beneath wx, declared here: GTK's development headers
// are not needed for them, and the library is wx's own.
#pragma once

#include "platform/base/Types.h"

#include <wx/defs.h>

extern "C" {
typedef struct _GtkPrinter GtkPrinter;
typedef struct _GMainContext GMainContext;
GtkWidget* gtk_bin_get_child(GtkWidget* bin);
void gtk_accel_label_set_accel(GtkWidget* label, unsigned key, unsigned modifiers);
void gtk_accelerator_parse(const char* accelerator, unsigned* key, unsigned* modifiers);
unsigned long gtk_accel_label_get_type();
unsigned long gtk_scrolled_window_get_type();
void gtk_scrolled_window_set_overlay_scrolling(GtkWidget* window, int overlay);
int g_type_check_instance_is_a(void* instance, unsigned long type);
GdkWindow* gtk_widget_get_window(GtkWidget* widget);
void gtk_widget_get_preferred_width(GtkWidget* widget, int* minimum, int* natural);
void gtk_widget_get_preferred_height(GtkWidget* widget, int* minimum, int* natural);
void gdk_window_raise(GdkWindow* window);
void gtk_enumerate_printers(int (*func)(GtkPrinter* printer, void* data), void* data,
                            void (*destroy)(void* data), int wait);
int gtk_printer_is_virtual(GtkPrinter* printer);
int g_main_context_iteration(GMainContext* context, int mayBlock);
unsigned g_timeout_add(unsigned intervalMs, int (*func)(void* data), void* data);
int g_source_remove(unsigned id);
char* gtk_file_chooser_get_filename(GtkWidget* chooser); // in the file system's bytes
void g_free(void* memory);
}
