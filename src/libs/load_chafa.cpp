// chafa, and with it glib, loaded at the first call of one of its functions: when the screen is
// to be shown in the terminal. Only the functions that display_terminal.cpp calls are here; one
// more called there and not added here fails the link. Without the library its term database
// is null, and the terminal view does not open.
#include <chafa.h>

#include "libs/load_chafa.h"
#include "libs/shared_library.h"

namespace {
pc::SharedLibrary chafa{"libchafa.so.0"}; // the name a link with -lchafa records
} // namespace

bool pc::chafa_loadable() {
    return chafa.available();
}

// The terminal's capabilities.
PC_FORWARD(chafa, chafa_term_db_get_default, nullptr, (void), ())
PC_FORWARD(chafa, chafa_term_db_detect, nullptr, (ChafaTermDb * term_db, gchar **envp),
           (term_db, envp))
PC_FORWARD(chafa, chafa_term_info_have_seq, FALSE,
           (const ChafaTermInfo *term_info, ChafaTermSeq seq), (term_info, seq))
PC_FORWARD(chafa, chafa_term_info_unref, , (ChafaTermInfo * term_info), (term_info))

// The colours of the texts written over the symbols.
PC_FORWARD(chafa, chafa_term_info_emit_set_color_fgbg_direct, dest,
           (const ChafaTermInfo *term_info, gchar *dest, guint8 fg_r, guint8 fg_g, guint8 fg_b,
            guint8 bg_r, guint8 bg_g, guint8 bg_b),
           (term_info, dest, fg_r, fg_g, fg_b, bg_r, bg_g, bg_b))
PC_FORWARD(chafa, chafa_term_info_emit_set_color_fgbg_256, dest,
           (const ChafaTermInfo *term_info, gchar *dest, guint8 fg_pen, guint8 bg_pen),
           (term_info, dest, fg_pen, bg_pen))
PC_FORWARD(chafa, chafa_term_info_emit_set_color_fgbg_16, dest,
           (const ChafaTermInfo *term_info, gchar *dest, guint8 fg_pen, guint8 bg_pen),
           (term_info, dest, fg_pen, bg_pen))
PC_FORWARD(chafa, chafa_term_info_emit_reset_attributes, dest,
           (const ChafaTermInfo *term_info, gchar *dest), (term_info, dest))

// The canvas and its configuration.
PC_FORWARD(chafa, chafa_calc_canvas_geometry, ,
           (gint src_width, gint src_height, gint *dest_width_inout, gint *dest_height_inout,
            gfloat font_ratio, gboolean zoom, gboolean stretch),
           (src_width, src_height, dest_width_inout, dest_height_inout, font_ratio, zoom, stretch))
PC_FORWARD(chafa, chafa_canvas_config_new, nullptr, (void), ())
PC_FORWARD(chafa, chafa_canvas_config_set_geometry, ,
           (ChafaCanvasConfig * config, gint width, gint height), (config, width, height))
PC_FORWARD(chafa, chafa_canvas_config_set_cell_geometry, ,
           (ChafaCanvasConfig * config, gint cell_width, gint cell_height),
           (config, cell_width, cell_height))
PC_FORWARD(chafa, chafa_canvas_config_set_pixel_mode, ,
           (ChafaCanvasConfig * config, ChafaPixelMode pixel_mode), (config, pixel_mode))
PC_FORWARD(chafa, chafa_canvas_config_set_canvas_mode, ,
           (ChafaCanvasConfig * config, ChafaCanvasMode mode), (config, mode))
PC_FORWARD(chafa, chafa_canvas_config_set_dither_mode, ,
           (ChafaCanvasConfig * config, ChafaDitherMode dither_mode), (config, dither_mode))
PC_FORWARD(chafa, chafa_canvas_config_set_preprocessing_enabled, ,
           (ChafaCanvasConfig * config, gboolean preprocessing_enabled),
           (config, preprocessing_enabled))
PC_FORWARD(chafa, chafa_canvas_config_set_symbol_map, ,
           (ChafaCanvasConfig * config, const ChafaSymbolMap *symbol_map), (config, symbol_map))
PC_FORWARD(chafa, chafa_canvas_config_unref, , (ChafaCanvasConfig * config), (config))
PC_FORWARD(chafa, chafa_symbol_map_new, nullptr, (void), ())
PC_FORWARD(chafa, chafa_symbol_map_add_by_tags, ,
           (ChafaSymbolMap * symbol_map, ChafaSymbolTags tags), (symbol_map, tags))
PC_FORWARD(chafa, chafa_symbol_map_unref, , (ChafaSymbolMap * symbol_map), (symbol_map))
PC_FORWARD(chafa, chafa_canvas_new, nullptr, (const ChafaCanvasConfig *config), (config))
PC_FORWARD(chafa, chafa_canvas_draw_all_pixels, ,
           (ChafaCanvas * canvas, ChafaPixelType src_pixel_type, const guint8 *src_pixels,
            gint src_width, gint src_height, gint src_rowstride),
           (canvas, src_pixel_type, src_pixels, src_width, src_height, src_rowstride))
PC_FORWARD(chafa, chafa_canvas_print, nullptr, (ChafaCanvas * canvas, ChafaTermInfo *term_info),
           (canvas, term_info))
PC_FORWARD(chafa, chafa_canvas_unref, , (ChafaCanvas * canvas), (canvas))

// glib's, found among chafa's own dependencies.
PC_FORWARD(chafa, g_string_free, nullptr, (GString * string, gboolean free_segment),
           (string, free_segment))
